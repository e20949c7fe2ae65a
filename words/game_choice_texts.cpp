#include "words/game_choice_texts.h"

#include <array>

namespace ruzaduvo::words {
namespace {

// In the order of ChoiceText; each in English, Russian, German, French,
// Spanish, Chinese, Italian, Czech, Japanese, Korean.
constexpr std::array<WordTable, 13> kChoiceTexts = {{
    {"Computer", "Компьютер", "Computer", "Ordinateur", "Ordenador", "电脑", "Computer", "Počítač", "コンピューター",
     "컴퓨터"},
    {"Standard", "Обычный", "Standard", "Standard", "Estándar", "标准", "Standard", "Standardní", "標準", "표준"},
    {"Expert", "Эксперт", "Experte", "Expert", "Experto", "专家", "Esperto", "Expert", "エキスパート", "전문가"},
    {"Rules against the computer", "Правила игры с компьютером", "Regeln gegen den Computer",
     "Règles contre l'ordinateur", "Reglas contra el ordenador", "人机对局规则", "Regole contro il computer",
     "Pravidla proti počítači", "対コンピューターのルール", "컴퓨터 대전 규칙"},
    {"Game rules", "Правила этой игры", "Regeln dieses Spiels", "Règles de ce jeu", "Reglas de este juego",
     "本游戏规则", "Regole di questo gioco", "Pravidla této hry", "このゲームのルール", "이 게임의 규칙"},
    {"Standard rules", "Стандартные правила", "Standardregeln", "Règles standard", "Reglas estándar", "标准规则",
     "Regole standard", "Standardní pravidla", "標準ルール", "표준 규칙"},
    {"Hint", "Подсказка", "Tipp", "Conseil", "Pista", "提示", "Suggerimento", "Nápověda", "ヒント", "힌트"},
    {"Lay away the marked cards", "Сбросьте отмеченные карты", "Lege die markierten Karten ab",
     "Écartez les cartes marquées", "Descarta las cartas marcadas", "弃掉标记的牌", "Scarta le carte segnate",
     "Odložte označené karty", "印のカードを捨てる", "표시된 카드를 버리세요"},
    {"Play the marked card", "Сыграйте отмеченную карту", "Spiele die markierte Karte", "Jouez la carte marquée",
     "Juega la carta marcada", "出标记的牌", "Gioca la carta segnata", "Zahrajte označenou kartu", "印のカードを出す",
     "표시된 카드를 내세요"},
    {"Go: no card fits", "Пас: ни одна карта не подходит", "Passe: keine Karte passt",
     "Je passe\u00A0: aucune carte ne va", "Paso: ninguna carta cabe", "过：没有能出的牌", "Passo: nessuna carta entra",
     "Pas: žádná karta se nevejde", "パス：出せるカードなし", "패스: 낼 카드가 없습니다"},
    {"Your hand: %1", "Ваша рука: %1", "Deine Hand: %1", "Votre main\u00A0: %1", "Tu mano: %1", "你的手牌：%1",
     "La tua mano: %1", "Vaše ruka: %1", "あなたの手札：%1", "내 손패: %1"},
    {"Crib: %1", "Криб: %1", "Crib: %1", "Crib\u00A0: %1", "Crib: %1", "底牌：%1", "Crib: %1", "Crib: %1",
     "クリブ：%1", "크립: %1"},
    {"No hint now", "Сейчас подсказки нет", "Jetzt kein Tipp", "Pas de conseil maintenant", "Ahora no hay pista",
     "现在没有提示", "Nessun suggerimento ora", "Teď žádná nápověda", "今はヒントなし", "지금은 힌트가 없습니다"},
}};

}  // namespace

std::string_view Text(ChoiceText text, Language language) {
  return kChoiceTexts[static_cast<std::size_t>(text)][language.Index()];
}

}  // namespace ruzaduvo::words
