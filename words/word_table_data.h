// The word tables of every text the game shows, in the order in which they
// are stored. Each table holds one text per language, in the order English,
// Russian, German, French, Spanish, Chinese, Italian, Czech, Japanese, Korean
// (the two-letter tag after each entry). Entries that other texts or numbers
// are appended to keep their leading and trailing blanks. "\u00A0" is the
// no-break space French puts before ":", "!" and "?".
//
// Stored indexes are part of the interface (see word_tables.h): add new tables
// at the end only.
#pragma once

#include <array>

#include "words/word_tables.h"

namespace ruzaduvo::words::detail {

inline constexpr std::array<WordTable, kTableCount> kTables = {{
    // 0
    {{
      "New Player",  // en
      "Новый игрок",  // ru
      "Neuer Spieler",  // de
      "Nouveau joueur",  // fr
      "Nuevo jugador",  // es
      "新玩家",  // zh
      "Nuovo giocatore",  // it
      "Nový hráč",  // cs
      "新しいプレイヤー",  // ja
      "새 플레이어"  // ko
    }},
    // 1
    {{
      "Options",  // en
      "Опции",  // ru
      "Einstellungen",  // de
      "Options",  // fr
      "Opciones",  // es
      "选项",  // zh
      "Opzioni",  // it
      "Nastavení",  // cs
      "オプション",  // ja
      "옵션"  // ko
    }},
    // 2
    {{
      "Top Ten",  // en
      "Лучшая десятка",  // ru
      "Bestenliste",  // de
      "Les dix meilleurs",  // fr
      "Los diez mejores",  // es
      "前十名",  // zh
      "I migliori dieci",  // it
      "Nejlepší desítka",  // cs
      "トップ10",  // ja
      "톱 10"  // ko
    }},
    // 3
    {{
      "Exit",  // en
      "Выход",  // ru
      "Beenden",  // de
      "Quitter",  // fr
      "Salir",  // es
      "退出",  // zh
      "Esci",  // it
      "Konec",  // cs
      "終了",  // ja
      "종료"  // ko
    }},
    // 4
    {{
      "History",  // en
      "История",  // ru
      "Verlauf",  // de
      "Historique",  // fr
      "Historial",  // es
      "历史",  // zh
      "Cronologia",  // it
      "Historie",  // cs
      "履歴",  // ja
      "기록"  // ko
    }},
    // 5
    {{
      "Mode",  // en
      "Режим",  // ru
      "Modus",  // de
      "Mode",  // fr
      "Modo",  // es
      "模式",  // zh
      "Modalità",  // it
      "Režim",  // cs
      "モード",  // ja
      "모드"  // ko
    }},
    // 6
    {{
      " The members of club    Games    Score ",  // en
      " Члены клуба    Игры    Очки ",  // ru
      " Clubmitglieder    Spiele    Punkte ",  // de
      " Membres du club    Parties    Points ",  // fr
      " Miembros del club    Partidas    Puntos ",  // es
      " 俱乐部成员    局数    得分 ",  // zh
      " Membri del club    Partite    Punti ",  // it
      " Členové klubu    Hry    Body ",  // cs
      " クラブメンバー    ゲーム数    得点 ",  // ja
      " 클럽 회원    게임    점수 "  // ko
    }},
    // 7
    {{
      "Score",  // en
      "Очки",  // ru
      "Punkte",  // de
      "Points",  // fr
      "Puntos",  // es
      "得分",  // zh
      "Punti",  // it
      "Body",  // cs
      "得点",  // ja
      "점수"  // ko
    }},
    // 8
    {{
      "Exit to menu",  // en
      "Выход в меню",  // ru
      "Zurück zum Menü",  // de
      "Retour au menu",  // fr
      "Volver al menú",  // es
      "返回菜单",  // zh
      "Torna al menu",  // it
      "Zpět do menu",  // cs
      "メニューに戻る",  // ja
      "메뉴로 나가기"  // ko
    }},
    // 9
    {{
      "You want to leave in the main menu?",  // en
      "Вы хотите выйти в главное меню?",  // ru
      "Möchten Sie ins Hauptmenü zurückkehren?",  // de
      "Voulez-vous revenir au menu principal\u00A0?",  // fr
      "¿Desea salir al menú principal?",  // es
      "您要返回主菜单吗？",  // zh
      "Vuoi tornare al menu principale?",  // it
      "Chcete odejít do hlavního menu?",  // cs
      "メインメニューに戻りますか？",  // ja
      "메인 메뉴로 나가시겠습니까?"  // ko
    }},
    // 10
    {{
      "All datas for want of it will be lost!",  // en
      "Все данные при этом будут потеряны!",  // ru
      "Dabei gehen alle Daten verloren!",  // de
      "Toutes les données seront alors perdues\u00A0!",  // fr
      "¡Se perderán todos los datos!",  // es
      "所有数据都将丢失！",  // zh
      "Tutti i dati andranno persi!",  // it
      "Všechna data budou ztracena!",  // cs
      "すべてのデータが失われます！",  // ja
      "모든 데이터가 손실됩니다!"  // ko
    }},
    // 11
    {{
      "You want to leave from game?",  // en
      "Вы хотите выйти из игры?",  // ru
      "Möchten Sie das Spiel verlassen?",  // de
      "Voulez-vous quitter le jeu\u00A0?",  // fr
      "¿Desea salir del juego?",  // es
      "您要退出游戏吗？",  // zh
      "Vuoi uscire dal gioco?",  // it
      "Chcete ukončit hru?",  // cs
      "ゲームを終了しますか？",  // ja
      "게임을 종료하시겠습니까?"  // ko
    }},
    // 12
    {{
      "General score",  // en
      "Общий Счёт",  // ru
      "Gesamtstand",  // de
      "Score général",  // fr
      "Puntuación general",  // es
      "总比分",  // zh
      "Punteggio generale",  // it
      "Celkové skóre",  // cs
      "総合スコア",  // ja
      "총점"  // ko
    }},
    // 13
    {{
      "To change a name",  // en
      "Изменить имя",  // ru
      "Namen ändern",  // de
      "Changer de nom",  // fr
      "Cambiar el nombre",  // es
      "更改名字",  // zh
      "Cambia nome",  // it
      "Změnit jméno",  // cs
      "名前を変更",  // ja
      "이름 변경"  // ko
    }},
    // 14
    {{
      "Help",  // en
      "Помощь",  // ru
      "Hilfe",  // de
      "Aide",  // fr
      "Ayuda",  // es
      "帮助",  // zh
      "Guida",  // it
      "Nápověda",  // cs
      "ヘルプ",  // ja
      "도움말"  // ko
    }},
    // 15
    {{
      "Comment",  // en
      "Комментарий",  // ru
      "Kommentar",  // de
      "Commentaire",  // fr
      "Comentario",  // es
      "评论",  // zh
      "Commento",  // it
      "Komentář",  // cs
      "コメント",  // ja
      "코멘트"  // ko
    }},
    // 16
    {{
      "About",  // en
      "О программе",  // ru
      "Über das Programm",  // de
      "À propos",  // fr
      "Acerca de",  // es
      "关于",  // zh
      "Informazioni",  // it
      "O programu",  // cs
      "バージョン情報",  // ja
      "정보"  // ko
    }},
    // 17
    {{
      "General",  // en
      "Общие",  // ru
      "Allgemein",  // de
      "Général",  // fr
      "General",  // es
      "常规",  // zh
      "Generale",  // it
      "Obecné",  // cs
      "一般",  // ja
      "일반"  // ko
    }},
    // 18
    {{
      "Multimedia",  // en
      "Мультимедиа",  // ru
      "Multimedia",  // de
      "Multimédia",  // fr
      "Multimedia",  // es
      "多媒体",  // zh
      "Multimedia",  // it
      "Multimédia",  // cs
      "マルチメディア",  // ja
      "멀티미디어"  // ko
    }},
    // 19
    {{
      "Sound",  // en
      "Звук",  // ru
      "Ton",  // de
      "Son",  // fr
      "Sonido",  // es
      "声音",  // zh
      "Suono",  // it
      "Zvuk",  // cs
      "サウンド",  // ja
      "사운드"  // ko
    }},
    // 20
    {{
      "Music",  // en
      "Музыка",  // ru
      "Musik",  // de
      "Musique",  // fr
      "Música",  // es
      "音乐",  // zh
      "Musica",  // it
      "Hudba",  // cs
      "音楽",  // ja
      "음악"  // ko
    }},
    // 21
    {{
      "Cards",  // en
      "Карты",  // ru
      "Karten",  // de
      "Cartes",  // fr
      "Cartas",  // es
      "纸牌",  // zh
      "Carte",  // it
      "Karty",  // cs
      "カード",  // ja
      "카드"  // ko
    }},
    // 22
    {{
      "Decks",  // en
      "Рубашки",  // ru
      "Kartenrücken",  // de
      "Dos des cartes",  // fr
      "Reversos",  // es
      "牌背",  // zh
      "Dorsi",  // it
      "Rubové strany",  // cs
      "カードの裏",  // ja
      "카드 뒷면"  // ko
    }},
    // 23
    {{
      "Fonts",  // en
      "Шрифты",  // ru
      "Schriftarten",  // de
      "Polices",  // fr
      "Fuentes",  // es
      "字体",  // zh
      "Caratteri",  // it
      "Písma",  // cs
      "フォント",  // ja
      "글꼴"  // ko
    }},
    // 24
    {{
      "Main",  // en
      "Основной",  // ru
      "Primär",  // de
      "Principal",  // fr
      "Principal",  // es
      "主要",  // zh
      "Principale",  // it
      "Hlavní",  // cs
      "メイン",  // ja
      "기본"  // ko
    }},
    // 25
    {{
      "Minor",  // en
      "Второстепенный",  // ru
      "Sekundär",  // de
      "Secondaire",  // fr
      "Secundario",  // es
      "次要",  // zh
      "Secondario",  // it
      "Vedlejší",  // cs
      "サブ",  // ja
      "보조"  // ko
    }},
    // 26
    {{
      "Small window",  // en
      "Маленькое окно",  // ru
      "Kleines Fenster",  // de
      "Petite fenêtre",  // fr
      "Ventana pequeña",  // es
      "小窗口",  // zh
      "Finestra piccola",  // it
      "Malé okno",  // cs
      "小さいウィンドウ",  // ja
      "작은 창"  // ko
    }},
    // 27
    {{
      "Average window 1",  // en
      "Среднее окно 1",  // ru
      "Mittleres Fenster 1",  // de
      "Fenêtre moyenne 1",  // fr
      "Ventana mediana 1",  // es
      "中等窗口 1",  // zh
      "Finestra media 1",  // it
      "Střední okno 1",  // cs
      "中くらいのウィンドウ 1",  // ja
      "중간 창 1"  // ko
    }},
    // 28
    {{
      "Average window 2",  // en
      "Среднее окно 2",  // ru
      "Mittleres Fenster 2",  // de
      "Fenêtre moyenne 2",  // fr
      "Ventana mediana 2",  // es
      "中等窗口 2",  // zh
      "Finestra media 2",  // it
      "Střední okno 2",  // cs
      "中くらいのウィンドウ 2",  // ja
      "중간 창 2"  // ko
    }},
    // 29
    {{
      "Large window",  // en
      "Большое окно",  // ru
      "Großes Fenster",  // de
      "Grande fenêtre",  // fr
      "Ventana grande",  // es
      "大窗口",  // zh
      "Finestra grande",  // it
      "Velké okno",  // cs
      "大きいウィンドウ",  // ja
      "큰 창"  // ko
    }},
    // 30
    {{
      "Full screen",  // en
      "Полный экран",  // ru
      "Vollbild",  // de
      "Plein écran",  // fr
      "Pantalla completa",  // es
      "全屏",  // zh
      "Schermo intero",  // it
      "Celá obrazovka",  // cs
      "フルスクリーン",  // ja
      "전체 화면"  // ko
    }},
    // 31
    {{
      "The completion of game",  // en
      "Окончание Игры",  // ru
      "Spielende",  // de
      "Fin de la partie",  // fr
      "Fin de la partida",  // es
      "游戏结束",  // zh
      "Fine della partita",  // it
      "Konec hry",  // cs
      "ゲーム終了",  // ja
      "게임 종료"  // ko
    }},
    // 32
    {{
      "CONGRATULATIONS!!!",  // en
      "ПОЗДРАВЛЯЕМ!!!",  // ru
      "HERZLICHEN GLÜCKWUNSCH!!!",  // de
      "FÉLICITATIONS\u00A0!!!",  // fr
      "¡¡¡ENHORABUENA!!!",  // es
      "恭喜！！！",  // zh
      "CONGRATULAZIONI!!!",  // it
      "GRATULUJEME!!!",  // cs
      "おめでとうございます！！！",  // ja
      "축하합니다!!!"  // ko
    }},
    // 33
    {{
      "Your result - the best!",  // en
      "Ваш результат - лучший!",  // ru
      "Ihr Ergebnis ist das beste!",  // de
      "Votre résultat est le meilleur\u00A0!",  // fr
      "¡Su resultado es el mejor!",  // es
      "您的成绩是最好的！",  // zh
      "Il tuo risultato è il migliore!",  // it
      "Váš výsledek je nejlepší!",  // cs
      "あなたの結果が最高です！",  // ja
      "최고 기록입니다!"  // ko
    }},
    // 34
    {{
      "Good result!",  // en
      "Хороший результат!",  // ru
      "Gutes Ergebnis!",  // de
      "Bon résultat\u00A0!",  // fr
      "¡Buen resultado!",  // es
      "好成绩！",  // zh
      "Buon risultato!",  // it
      "Dobrý výsledek!",  // cs
      "良い結果です！",  // ja
      "좋은 결과입니다!"  // ko
    }},
    // 35
    {{
      "You have hitted in top ten players!",  // en
      "Вы попали в десятку лучших игроков!",  // ru
      "Sie sind unter den zehn besten Spielern!",  // de
      "Vous êtes entré parmi les dix meilleurs joueurs\u00A0!",  // fr
      "¡Ha entrado entre los diez mejores jugadores!",  // es
      "您进入了前十名！",  // zh
      "Sei entrato tra i dieci migliori giocatori!",  // it
      "Dostali jste se mezi deset nejlepších hráčů!",  // cs
      "トップ10入りしました！",  // ja
      "상위 10위 안에 들었습니다!"  // ko
    }},
    // 36
    {{
      "Our regrets...",  // en
      "Сожалеем...",  // ru
      "Schade...",  // de
      "Désolé...",  // fr
      "Lo sentimos...",  // es
      "很遗憾……",  // zh
      "Ci dispiace...",  // it
      "Je nám líto...",  // cs
      "残念です…",  // ja
      "유감입니다..."  // ko
    }},
    // 37
    {{
      "Your result keeps to wish best",  // en
      "Ваш результат оставляет желать лучшего",  // ru
      "Ihr Ergebnis lässt zu wünschen übrig",  // de
      "Votre résultat laisse à désirer",  // fr
      "Su resultado deja mucho que desear",  // es
      "您的成绩有待提高",  // zh
      "Il tuo risultato lascia a desiderare",  // it
      "Váš výsledek by mohl být lepší",  // cs
      "結果はもう一歩でした",  // ja
      "결과가 아쉽습니다"  // ko
    }},
    // 38
    {{
      "You have not hitted in ten best players...",  // en
      "Вы не попали в десятку лучших игроков...",  // ru
      "Sie sind nicht unter den zehn besten Spielern...",  // de
      "Vous n'êtes pas entré parmi les dix meilleurs joueurs...",  // fr
      "No ha entrado entre los diez mejores jugadores...",  // es
      "您未能进入前十名……",  // zh
      "Non sei entrato tra i dieci migliori giocatori...",  // it
      "Nedostali jste se mezi deset nejlepších hráčů...",  // cs
      "トップ10には入れませんでした…",  // ja
      "상위 10위 안에 들지 못했습니다..."  // ko
    }},
    // 39
    {{
      "Result: ",  // en
      "Результат: ",  // ru
      "Ergebnis: ",  // de
      "Résultat\u00A0: ",  // fr
      "Resultado: ",  // es
      "成绩： ",  // zh
      "Risultato: ",  // it
      "Výsledek: ",  // cs
      "結果： ",  // ja
      "결과: "  // ko
    }},
    // 40
    {{
      "Place: ",  // en
      "Место: ",  // ru
      "Platz: ",  // de
      "Rang\u00A0: ",  // fr
      "Puesto: ",  // es
      "名次： ",  // zh
      "Posizione: ",  // it
      "Místo: ",  // cs
      "順位： ",  // ja
      "순위: "  // ko
    }},
    // 41
    {{
      "You become the Vice-President of the order!",  // en
      "Вы становитесь Вице-Президентом Ордена!",  // ru
      "Sie werden Vizepräsident des Ordens!",  // de
      "Vous devenez Vice-Président de l'Ordre\u00A0!",  // fr
      "¡Se convierte en Vicepresidente de la Orden!",  // es
      "您成为骑士团副会长！",  // zh
      "Diventi Vicepresidente dell'Ordine!",  // it
      "Stáváte se viceprezidentem Řádu!",  // cs
      "騎士団の副総長になりました！",  // ja
      "기사단의 부회장이 되었습니다!"  // ko
    }},
    // 42
    {{
      "You become a Master of the Order!",  // en
      "Вы становитесь Магистром Ордена!",  // ru
      "Sie werden Meister des Ordens!",  // de
      "Vous devenez Maître de l'Ordre\u00A0!",  // fr
      "¡Se convierte en Maestre de la Orden!",  // es
      "您成为骑士团团长！",  // zh
      "Diventi Maestro dell'Ordine!",  // it
      "Stáváte se mistrem Řádu!",  // cs
      "騎士団のマスターになりました！",  // ja
      "기사단의 마스터가 되었습니다!"  // ko
    }},
    // 43
    {{
      "You become a Bachelor of the Order!",  // en
      "Вы становитесь Бакалавром Ордена!",  // ru
      "Sie werden Baccalaureus des Ordens!",  // de
      "Vous devenez Bachelier de l'Ordre\u00A0!",  // fr
      "¡Se convierte en Bachiller de la Orden!",  // es
      "您成为骑士团学士！",  // zh
      "Diventi Baccelliere dell'Ordine!",  // it
      "Stáváte se bakalářem Řádu!",  // cs
      "騎士団のバチェラーになりました！",  // ja
      "기사단의 학사가 되었습니다!"  // ko
    }},
    // 44
    {{
      "Incorrect name!",  // en
      "Неверное имя!",  // ru
      "Ungültiger Name!",  // de
      "Nom incorrect\u00A0!",  // fr
      "¡Nombre incorrecto!",  // es
      "名字无效！",  // zh
      "Nome non valido!",  // it
      "Neplatné jméno!",  // cs
      "名前が正しくありません！",  // ja
      "잘못된 이름입니다!"  // ko
    }},
    // 45
    {{
      "The passwords do not coincide!",  // en
      "Пароли не совпадают!",  // ru
      "Die Passwörter stimmen nicht überein!",  // de
      "Les mots de passe ne correspondent pas\u00A0!",  // fr
      "¡Las contraseñas no coinciden!",  // es
      "两次输入的密码不一致！",  // zh
      "Le password non coincidono!",  // it
      "Hesla se neshodují!",  // cs
      "パスワードが一致しません！",  // ja
      "비밀번호가 일치하지 않습니다!"  // ko
    }},
    // 46
    {{
      "The incorrect password!",  // en
      "Неверный пароль!",  // ru
      "Falsches Passwort!",  // de
      "Mot de passe incorrect\u00A0!",  // fr
      "¡Contraseña incorrecta!",  // es
      "密码错误！",  // zh
      "Password errata!",  // it
      "Nesprávné heslo!",  // cs
      "パスワードが違います！",  // ja
      "비밀번호가 틀렸습니다!"  // ko
    }},
    // 47
    {{
      "Welcome!",  // en
      "Добро пожаловать!",  // ru
      "Willkommen!",  // de
      "Bienvenue\u00A0!",  // fr
      "¡Bienvenido!",  // es
      "欢迎！",  // zh
      "Benvenuto!",  // it
      "Vítejte!",  // cs
      "ようこそ！",  // ja
      "환영합니다!"  // ko
    }},
    // 48
    {{
      "Enter Your name:",  // en
      "Введите Ваше имя:",  // ru
      "Geben Sie Ihren Namen ein:",  // de
      "Entrez votre nom\u00A0:",  // fr
      "Introduzca su nombre:",  // es
      "请输入您的名字：",  // zh
      "Inserisci il tuo nome:",  // it
      "Zadejte své jméno:",  // cs
      "名前を入力してください：",  // ja
      "이름을 입력하세요:"  // ko
    }},
    // 49
    {{
      "Enter Your password:",  // en
      "Введите Ваш пароль:",  // ru
      "Geben Sie Ihr Passwort ein:",  // de
      "Entrez votre mot de passe\u00A0:",  // fr
      "Introduzca su contraseña:",  // es
      "请输入您的密码：",  // zh
      "Inserisci la tua password:",  // it
      "Zadejte své heslo:",  // cs
      "パスワードを入力してください：",  // ja
      "비밀번호를 입력하세요:"  // ko
    }},
    // 50
    {{
      "And once again for check...",  // en
      "И ещё раз для проверки...",  // ru
      "Und noch einmal zur Kontrolle...",  // de
      "Et encore une fois pour vérifier...",  // fr
      "Y otra vez para comprobar...",  // es
      "请再输入一次以确认……",  // zh
      "E ancora una volta per conferma...",  // it
      "A ještě jednou pro kontrolu...",  // cs
      "確認のためもう一度…",  // ja
      "확인을 위해 한 번 더..."  // ko
    }},
    // 51
    {{
      "Mr.X",  // en
      "Mr.X",  // ru
      "Mr.X",  // de
      "Mr.X",  // fr
      "Mr.X",  // es
      "Mr.X",  // zh
      "Mr.X",  // it
      "Mr.X",  // cs
      "Mr.X",  // ja
      "Mr.X"  // ko
    }},
    // 52
    {{
      "Cancel",  // en
      "Отмена",  // ru
      "Abbrechen",  // de
      "Annuler",  // fr
      "Cancelar",  // es
      "取消",  // zh
      "Annulla",  // it
      "Zrušit",  // cs
      "キャンセル",  // ja
      "취소"  // ko
    }},
    // 53
    {{
      "Your name and/or the password were successfully changed!\n\rNew name: ",  // en
      "Ваше имя и/или пароль успешно изменены!\n\rНовое имя: ",  // ru
      "Ihr Name und/oder Ihr Passwort wurden erfolgreich geändert!\n\rNeuer Name: ",  // de
      "Votre nom et/ou votre mot de passe ont été modifiés avec succès\u00A0!\n\rNouveau nom\u00A0: ",  // fr
      "¡Su nombre y/o su contraseña se han cambiado correctamente!\n\rNuevo nombre: ",  // es
      "您的名字和/或密码已成功更改！\n\r新名字： ",  // zh
      "Il nome e/o la password sono stati modificati con successo!\n\rNuovo nome: ",  // it
      "Vaše jméno a/nebo heslo bylo úspěšně změněno!\n\rNové jméno: ",  // cs
      "名前またはパスワードを変更しました！\n\r新しい名前： ",  // ja
      "이름 및/또는 비밀번호가 변경되었습니다!\n\r새 이름: "  // ko
    }},
    // 54
    {{
      "Incorrect IP-address!",  // en
      "Неверный IP-адрес!",  // ru
      "Ungültige IP-Adresse!",  // de
      "Adresse IP incorrecte\u00A0!",  // fr
      "¡Dirección IP incorrecta!",  // es
      "IP地址无效！",  // zh
      "Indirizzo IP non valido!",  // it
      "Neplatná IP adresa!",  // cs
      "IPアドレスが正しくありません！",  // ja
      "잘못된 IP 주소입니다!"  // ko
    }},
    // 55
    {{
      "Incorrect Port!",  // en
      "Неверный порт!",  // ru
      "Ungültiger Port!",  // de
      "Port incorrect\u00A0!",  // fr
      "¡Puerto incorrecto!",  // es
      "端口无效！",  // zh
      "Porta non valida!",  // it
      "Neplatný port!",  // cs
      "ポートが正しくありません！",  // ja
      "잘못된 포트입니다!"  // ko
    }},
    // 56
    {{
      "Player",  // en
      "Игрок",  // ru
      "Spieler",  // de
      "Joueur",  // fr
      "Jugador",  // es
      "玩家",  // zh
      "Giocatore",  // it
      "Hráč",  // cs
      "プレイヤー",  // ja
      "플레이어"  // ko
    }},
    // 57
    {{
      "Information about game",  // en
      "Информация об игре",  // ru
      "Spielinformationen",  // de
      "Informations sur la partie",  // fr
      "Información de la partida",  // es
      "游戏信息",  // zh
      "Informazioni sulla partita",  // it
      "Informace o hře",  // cs
      "ゲーム情報",  // ja
      "게임 정보"  // ko
    }},
    // 58
    {{
      "The current score:",  // en
      "Текущий счёт:",  // ru
      "Aktueller Punktestand:",  // de
      "Score actuel\u00A0:",  // fr
      "Puntuación actual:",  // es
      "当前得分：",  // zh
      "Punteggio attuale:",  // it
      "Aktuální skóre:",  // cs
      "現在のスコア：",  // ja
      "현재 점수:"  // ko
    }},
    // 59
    {{
      "The initial score:",  // en
      "Начальный счёт:",  // ru
      "Anfangspunktestand:",  // de
      "Score initial\u00A0:",  // fr
      "Puntuación inicial:",  // es
      "初始得分：",  // zh
      "Punteggio iniziale:",  // it
      "Počáteční skóre:",  // cs
      "初期スコア：",  // ja
      "초기 점수:"  // ko
    }},
    // 60
    {{
      "The general score:",  // en
      "Общий счёт:",  // ru
      "Gesamtpunktestand:",  // de
      "Score général\u00A0:",  // fr
      "Puntuación general:",  // es
      "总得分：",  // zh
      "Punteggio generale:",  // it
      "Celkové skóre:",  // cs
      "総合スコア：",  // ja
      "총점:"  // ko
    }},
    // 61
    {{
      "General number of game:",  // en
      "Общее количество конов:",  // ru
      "Gesamtzahl der Partien:",  // de
      "Nombre total de parties\u00A0:",  // fr
      "Número total de partidas:",  // es
      "总局数：",  // zh
      "Numero totale di partite:",  // it
      "Celkový počet her:",  // cs
      "総ゲーム数：",  // ja
      "총 게임 수:"  // ko
    }},
    // 62
    {{
      "Number of round in a current cycle:",  // en
      "Номер кона в текущем цикле:",  // ru
      "Partie im aktuellen Zyklus:",  // de
      "Numéro de la partie dans le cycle en cours\u00A0:",  // fr
      "Número de partida en el ciclo actual:",  // es
      "当前周期中的局号：",  // zh
      "Numero della partita nel ciclo corrente:",  // it
      "Číslo hry v aktuálním cyklu:",  // cs
      "現在のサイクルのゲーム番号：",  // ja
      "현재 사이클의 게임 번호:"  // ko
    }},
    // 63
    {{
      "Number of round in a current session:",  // en
      "Номер кона в текущем сеансе:",  // ru
      "Partie in der aktuellen Sitzung:",  // de
      "Numéro de la partie dans la session en cours\u00A0:",  // fr
      "Número de partida en la sesión actual:",  // es
      "本次会话中的局号：",  // zh
      "Numero della partita nella sessione corrente:",  // it
      "Číslo hry v aktuální relaci:",  // cs
      "現在のセッションのゲーム番号：",  // ja
      "현재 세션의 게임 번호:"  // ko
    }},
    // 64
    {{
      "The initial rating:",  // en
      "Начальный рейтинг:",  // ru
      "Anfangswertung:",  // de
      "Classement initial\u00A0:",  // fr
      "Clasificación inicial:",  // es
      "初始等级分：",  // zh
      "Valutazione iniziale:",  // it
      "Počáteční hodnocení:",  // cs
      "初期レーティング：",  // ja
      "초기 레이팅:"  // ko
    }},
    // 65
    {{
      "The current rating:",  // en
      "Текущий рейтинг:",  // ru
      "Aktuelle Wertung:",  // de
      "Classement actuel\u00A0:",  // fr
      "Clasificación actual:",  // es
      "当前等级分：",  // zh
      "Valutazione attuale:",  // it
      "Aktuální hodnocení:",  // cs
      "現在のレーティング：",  // ja
      "현재 레이팅:"  // ko
    }},
    // 66
    {{
      "Games in cycle",  // en
      "Игр в цикле",  // ru
      "Partien im Zyklus",  // de
      "Parties dans le cycle",  // fr
      "Partidas en el ciclo",  // es
      "周期内局数",  // zh
      "Partite nel ciclo",  // it
      "Her v cyklu",  // cs
      "サイクル内のゲーム数",  // ja
      "사이클 내 게임 수"  // ko
    }},
    // 67
    {{
      "The file \"",  // en
      "Файл \"",  // ru
      "Die Datei \"",  // de
      "Le fichier \"",  // fr
      "El archivo \"",  // es
      "文件\"",  // zh
      "Il file \"",  // it
      "Soubor \"",  // cs
      "ファイル\"",  // ja
      "파일 \""  // ko
    }},
    // 68
    {{
      "\" has incorrect attributes!\n\rThe work of the program will be incorrect!",  // en
      "\" имеет неверные атрибуты!\n\rПрограмма будет работать некорректно!",  // ru
      "\" hat ungültige Attribute!\n\rDas Programm wird nicht korrekt funktionieren!",  // de
      "\" a des attributs incorrects\u00A0!\n\rLe programme ne fonctionnera pas correctement\u00A0!",  // fr
      "\" tiene atributos incorrectos.\n\r¡El programa no funcionará correctamente!",  // es
      "\"的属性不正确！\n\r程序将无法正常运行！",  // zh
      "\" ha attributi non validi!\n\rIl programma non funzionerà correttamente!",  // it
      "\" má nesprávné atributy!\n\rProgram nebude fungovat správně!",  // cs
      "\"の属性が正しくありません！\n\rプログラムが正しく動作しません！",  // ja
      "\"의 속성이 올바르지 않습니다!\n\r프로그램이 제대로 작동하지 않습니다!"  // ko
    }},
    // 69
    {{
      "The incorrect file",  // en
      "Неверный файл",  // ru
      "Ungültige Datei",  // de
      "Fichier incorrect",  // fr
      "Archivo incorrecto",  // es
      "文件无效",  // zh
      "File non valido",  // it
      "Neplatný soubor",  // cs
      "不正なファイル",  // ja
      "잘못된 파일"  // ko
    }},
    // 70
    {{
      "Can`t find the file",  // en
      "Не могу найти файл",  // ru
      "Datei nicht gefunden",  // de
      "Fichier introuvable",  // fr
      "No se encuentra el archivo",  // es
      "找不到文件",  // zh
      "Impossibile trovare il file",  // it
      "Soubor nebyl nalezen",  // cs
      "ファイルが見つかりません",  // ja
      "파일을 찾을 수 없습니다"  // ko
    }},
    // 71
    {{
      "Can`t save options!",  // en
      "Не могу сохранить опции!",  // ru
      "Die Einstellungen können nicht gespeichert werden!",  // de
      "Impossible d'enregistrer les options\u00A0!",  // fr
      "¡No se pueden guardar las opciones!",  // es
      "无法保存设置！",  // zh
      "Impossibile salvare le opzioni!",  // it
      "Nastavení nelze uložit!",  // cs
      "設定を保存できません！",  // ja
      "설정을 저장할 수 없습니다!"  // ko
    }},
    // 72
    {{
      "Error of disk writing!",  // en
      "Ошибка записи на диск!",  // ru
      "Fehler beim Schreiben auf den Datenträger!",  // de
      "Erreur d'écriture sur le disque\u00A0!",  // fr
      "¡Error de escritura en el disco!",  // es
      "磁盘写入错误！",  // zh
      "Errore di scrittura su disco!",  // it
      "Chyba zápisu na disk!",  // cs
      "ディスクへの書き込みエラーです！",  // ja
      "디스크 쓰기 오류입니다!"  // ko
    }},
    // 73
    {{
      "Can`t create music file!",  // en
      "Не могу создать музыкальный файл!",  // ru
      "Die Musikdatei kann nicht erstellt werden!",  // de
      "Impossible de créer le fichier musical\u00A0!",  // fr
      "¡No se puede crear el archivo de música!",  // es
      "无法创建音乐文件！",  // zh
      "Impossibile creare il file musicale!",  // it
      "Nelze vytvořit hudební soubor!",  // cs
      "音楽ファイルを作成できません！",  // ja
      "음악 파일을 만들 수 없습니다!"  // ko
    }},
    // 74
    {{
      "Client",  // en
      "Клиент",  // ru
      "Client",  // de
      "Client",  // fr
      "Cliente",  // es
      "客户端",  // zh
      "Client",  // it
      "Klient",  // cs
      "クライアント",  // ja
      "클라이언트"  // ko
    }},
    // 75
    {{
      "Server",  // en
      "Сервер",  // ru
      "Server",  // de
      "Serveur",  // fr
      "Servidor",  // es
      "服务器",  // zh
      "Server",  // it
      "Server",  // cs
      "サーバー",  // ja
      "서버"  // ko
    }},
    // 76
    {{
      "has interrupted game!",  // en
      "прервал игру!",  // ru
      "hat das Spiel abgebrochen!",  // de
      "a interrompu la partie\u00A0!",  // fr
      "ha interrumpido la partida.",  // es
      "中断了游戏！",  // zh
      "ha interrotto la partita!",  // it
      "přerušil hru!",  // cs
      "がゲームを中断しました！",  // ja
      "측에서 게임을 중단했습니다!"  // ko
    }},
    // 77
    {{
      "Press OK for exit to the main menu...",  // en
      "Нажмите OK для выхода в главное меню...",  // ru
      "Drücken Sie OK, um zum Hauptmenü zurückzukehren...",  // de
      "Appuyez sur OK pour revenir au menu principal...",  // fr
      "Pulse OK para volver al menú principal...",  // es
      "请按OK返回主菜单……",  // zh
      "Premi OK per tornare al menu principale...",  // it
      "Stiskněte OK pro návrat do hlavního menu...",  // cs
      "OKを押すとメインメニューに戻ります…",  // ja
      "OK를 누르면 메인 메뉴로 돌아갑니다..."  // ko
    }},
    // 78
    {{
      "Expectation of the server...",  // en
      "Ожидание сервера...",  // ru
      "Warten auf den Server...",  // de
      "En attente du serveur...",  // fr
      "Esperando al servidor...",  // es
      "正在等待服务器……",  // zh
      "In attesa del server...",  // it
      "Čekání na server...",  // cs
      "サーバーを待っています…",  // ja
      "서버를 기다리는 중..."  // ko
    }},
    // 79
    {{
      "Multiplayer",  // en
      "Сетевая игра",  // ru
      "Netzwerkspiel",  // de
      "Jeu en réseau",  // fr
      "Juego en red",  // es
      "网络对战",  // zh
      "Gioco in rete",  // it
      "Síťová hra",  // cs
      "ネットワーク対戦",  // ja
      "네트워크 게임"  // ko
    }},
    // 80
    {{
      "Enter IP of server:",  // en
      "Введите IP сервера:",  // ru
      "IP-Adresse des Servers eingeben:",  // de
      "Entrez l'adresse IP du serveur\u00A0:",  // fr
      "Introduzca la IP del servidor:",  // es
      "请输入服务器IP：",  // zh
      "Inserisci l'IP del server:",  // it
      "Zadejte IP adresu serveru:",  // cs
      "サーバーのIPを入力してください：",  // ja
      "서버 IP를 입력하세요:"  // ko
    }},
    // 81
    {{
      "Enter Port of server:",  // en
      "Введите порт сервера:",  // ru
      "Port des Servers eingeben:",  // de
      "Entrez le port du serveur\u00A0:",  // fr
      "Introduzca el puerto del servidor:",  // es
      "请输入服务器端口：",  // zh
      "Inserisci la porta del server:",  // it
      "Zadejte port serveru:",  // cs
      "サーバーのポートを入力してください：",  // ja
      "서버 포트를 입력하세요:"  // ko
    }},
    // 82
    {{
      "Number games:",  // en
      "Количество игр:",  // ru
      "Anzahl der Partien:",  // de
      "Nombre de parties\u00A0:",  // fr
      "Número de partidas:",  // es
      "局数：",  // zh
      "Numero di partite:",  // it
      "Počet her:",  // cs
      "ゲーム数：",  // ja
      "게임 수:"  // ko
    }},
    // 83
    {{
      "Server / Client",  // en
      "Сервер / Клиент",  // ru
      "Server / Client",  // de
      "Serveur / Client",  // fr
      "Servidor / Cliente",  // es
      "服务器 / 客户端",  // zh
      "Server / Client",  // it
      "Server / Klient",  // cs
      "サーバー / クライアント",  // ja
      "서버 / 클라이언트"  // ko
    }},
    // 84
    {{
      "Server create the game",  // en
      "Сервер создаёт игру",  // ru
      "Der Server erstellt das Spiel",  // de
      "Le serveur crée la partie",  // fr
      "El servidor crea la partida",  // es
      "服务器创建游戏",  // zh
      "Il server crea la partita",  // it
      "Server vytvoří hru",  // cs
      "サーバーがゲームを作成",  // ja
      "서버가 게임을 만듭니다"  // ko
    }},
    // 85
    {{
      "Client enters to game",  // en
      "Клиент входит в игру",  // ru
      "Der Client tritt dem Spiel bei",  // de
      "Le client rejoint la partie",  // fr
      "El cliente se une a la partida",  // es
      "客户端加入游戏",  // zh
      "Il client entra nella partita",  // it
      "Klient se připojí ke hře",  // cs
      "クライアントがゲームに参加",  // ja
      "클라이언트가 게임에 참가합니다"  // ko
    }},
    // 86
    {{
      "To receive the IP-addresses",  // en
      "Получить IP-адреса",  // ru
      "IP-Adressen ermitteln",  // de
      "Obtenir les adresses IP",  // fr
      "Obtener las direcciones IP",  // es
      "获取IP地址",  // zh
      "Ottieni gli indirizzi IP",  // it
      "Zjistit IP adresy",  // cs
      "IPアドレスを取得",  // ja
      "IP 주소 가져오기"  // ko
    }},
    // 87
    {{
      "Download",  // en
      "Скачать",  // ru
      "Herunterladen",  // de
      "Télécharger",  // fr
      "Descargar",  // es
      "下载",  // zh
      "Scarica",  // it
      "Stáhnout",  // cs
      "ダウンロード",  // ja
      "다운로드"  // ko
    }},
    // 88
    {{
      "is temporarily unavailable!",  // en
      "временно недоступен!",  // ru
      "ist vorübergehend nicht verfügbar!",  // de
      "est temporairement indisponible\u00A0!",  // fr
      "no está disponible temporalmente.",  // es
      "暂时无法使用！",  // zh
      "è temporaneamente non disponibile!",  // it
      "je dočasně nedostupný!",  // cs
      "は一時的に利用できません！",  // ja
      "일시적으로 사용할 수 없습니다!"  // ko
    }},
    // 89
    {{
      "are temporarily unavailable!",  // en
      "временно недоступны!",  // ru
      "sind vorübergehend nicht verfügbar!",  // de
      "sont temporairement indisponibles\u00A0!",  // fr
      "no están disponibles temporalmente.",  // es
      "暂时无法使用！",  // zh
      "sono temporaneamente non disponibili!",  // it
      "jsou dočasně nedostupné!",  // cs
      "は一時的に利用できません！",  // ja
      "일시적으로 사용할 수 없습니다!"  // ko
    }},
    // 90
    {{
      "Please, wait...",  // en
      "Пожалуйста, подождите...",  // ru
      "Bitte warten...",  // de
      "Veuillez patienter...",  // fr
      "Por favor, espere...",  // es
      "请稍候……",  // zh
      "Attendere, prego...",  // it
      "Čekejte, prosím...",  // cs
      "お待ちください…",  // ja
      "잠시 기다려 주세요..."  // ko
    }},
    // 91
    {{
      "World Top Ten Tournament is temporarily unavailable!",  // en
      "Турнир мировой десятки лучших временно недоступен!",  // ru
      "Das Turnier der weltbesten Zehn ist vorübergehend nicht verfügbar!",  // de
      "Le tournoi des dix meilleurs mondiaux est temporairement indisponible\u00A0!",  // fr
      "¡El torneo de los diez mejores del mundo no está disponible temporalmente!",  // es
      "世界前十名锦标赛暂时无法使用！",  // zh
      "Il torneo dei dieci migliori del mondo è temporaneamente non disponibile!",  // it
      "Turnaj světové desítky je dočasně nedostupný!",  // cs
      "世界トップ10トーナメントは一時的に利用できません！",  // ja
      "세계 톱 10 토너먼트를 일시적으로 사용할 수 없습니다!"  // ko
    }},
    // 92
    {{
      "Chat is temporarily unavailable!",  // en
      "Чат временно недоступен!",  // ru
      "Der Chat ist vorübergehend nicht verfügbar!",  // de
      "Le tchat est temporairement indisponible\u00A0!",  // fr
      "¡El chat no está disponible temporalmente!",  // es
      "聊天暂时无法使用！",  // zh
      "La chat è temporaneamente non disponibile!",  // it
      "Chat je dočasně nedostupný!",  // cs
      "チャットは一時的に利用できません！",  // ja
      "채팅을 일시적으로 사용할 수 없습니다!"  // ko
    }},
    // 93
    {{
      "Unable to write the result of the game!",  // en
      "Не удалось записать результат игры!",  // ru
      "Das Spielergebnis konnte nicht gespeichert werden!",  // de
      "Impossible d'enregistrer le résultat de la partie\u00A0!",  // fr
      "¡No se pudo guardar el resultado de la partida!",  // es
      "无法记录游戏结果！",  // zh
      "Impossibile registrare il risultato della partita!",  // it
      "Výsledek hry nelze zapsat!",  // cs
      "ゲームの結果を記録できません！",  // ja
      "게임 결과를 기록할 수 없습니다!"  // ko
    }},
    // 94
    {{
      "Unable to send a message!",  // en
      "Не удалось отправить сообщение!",  // ru
      "Die Nachricht konnte nicht gesendet werden!",  // de
      "Impossible d'envoyer le message\u00A0!",  // fr
      "¡No se pudo enviar el mensaje!",  // es
      "无法发送消息！",  // zh
      "Impossibile inviare il messaggio!",  // it
      "Zprávu nelze odeslat!",  // cs
      "メッセージを送信できません！",  // ja
      "메시지를 보낼 수 없습니다!"  // ko
    }},
    // 95
    {{
      "Send",  // en
      "Отправить",  // ru
      "Senden",  // de
      "Envoyer",  // fr
      "Enviar",  // es
      "发送",  // zh
      "Invia",  // it
      "Odeslat",  // cs
      "送信",  // ja
      "보내기"  // ko
    }},
    // 96
    {{
      "Close",  // en
      "Закрыть",  // ru
      "Schließen",  // de
      "Fermer",  // fr
      "Cerrar",  // es
      "关闭",  // zh
      "Chiudi",  // it
      "Zavřít",  // cs
      "閉じる",  // ja
      "닫기"  // ko
    }},
    // 97
    {{
      "Your score",  // en
      "Ваши очки",  // ru
      "Ihre Punkte",  // de
      "Votre score",  // fr
      "Su puntuación",  // es
      "您的得分",  // zh
      "Il tuo punteggio",  // it
      "Vaše skóre",  // cs
      "あなたのスコア",  // ja
      "내 점수"  // ko
    }},
    // 98
    {{
      "Your place",  // en
      "Ваше место",  // ru
      "Ihr Platz",  // de
      "Votre rang",  // fr
      "Su puesto",  // es
      "您的名次",  // zh
      "La tua posizione",  // it
      "Vaše umístění",  // cs
      "あなたの順位",  // ja
      "내 순위"  // ko
    }},
    // 99
    {{
      "Number of games",  // en
      "Количество игр",  // ru
      "Anzahl der Spiele",  // de
      "Nombre de parties",  // fr
      "Número de partidas",  // es
      "游戏局数",  // zh
      "Numero di partite",  // it
      "Počet her",  // cs
      "ゲーム数",  // ja
      "게임 수"  // ko
    }},
    // 100
    {{
      "Passport",  // en
      "Паспорт",  // ru
      "Spielerpass",  // de
      "Passeport",  // fr
      "Pasaporte",  // es
      "玩家护照",  // zh
      "Passaporto",  // it
      "Pas",  // cs
      "パスポート",  // ja
      "플레이어 여권"  // ko
    }},
    // 101
    {{
      "Nick",  // en
      "Ник",  // ru
      "Nickname",  // de
      "Pseudo",  // fr
      "Apodo",  // es
      "昵称",  // zh
      "Nickname",  // it
      "Přezdívka",  // cs
      "ニックネーム",  // ja
      "닉네임"  // ko
    }},
    // 102
    {{
      "Country",  // en
      "Страна",  // ru
      "Land",  // de
      "Pays",  // fr
      "País",  // es
      "国家",  // zh
      "Paese",  // it
      "Země",  // cs
      "国",  // ja
      "국가"  // ko
    }},
    // 103
    {{
      "City",  // en
      "Город",  // ru
      "Stadt",  // de
      "Ville",  // fr
      "Ciudad",  // es
      "城市",  // zh
      "Città",  // it
      "Město",  // cs
      "都市",  // ja
      "도시"  // ko
    }},
    // 104
    {{
      "Sex",  // en
      "Пол",  // ru
      "Geschlecht",  // de
      "Sexe",  // fr
      "Sexo",  // es
      "性别",  // zh
      "Sesso",  // it
      "Pohlaví",  // cs
      "性別",  // ja
      "성별"  // ko
    }},
    // 105
    {{
      "Europe",  // en
      "Европа",  // ru
      "Europa",  // de
      "Europe",  // fr
      "Europa",  // es
      "欧洲",  // zh
      "Europa",  // it
      "Evropa",  // cs
      "ヨーロッパ",  // ja
      "유럽"  // ko
    }},
    // 106
    {{
      "Asia",  // en
      "Азия",  // ru
      "Asien",  // de
      "Asie",  // fr
      "Asia",  // es
      "亚洲",  // zh
      "Asia",  // it
      "Asie",  // cs
      "アジア",  // ja
      "아시아"  // ko
    }},
    // 107
    {{
      "North America",  // en
      "Северная Америка",  // ru
      "Nordamerika",  // de
      "Amérique du Nord",  // fr
      "América del Norte",  // es
      "北美洲",  // zh
      "America del Nord",  // it
      "Severní Amerika",  // cs
      "北アメリカ",  // ja
      "북아메리카"  // ko
    }},
    // 108
    {{
      "South America",  // en
      "Южная Америка",  // ru
      "Südamerika",  // de
      "Amérique du Sud",  // fr
      "América del Sur",  // es
      "南美洲",  // zh
      "America del Sud",  // it
      "Jižní Amerika",  // cs
      "南アメリカ",  // ja
      "남아메리카"  // ko
    }},
    // 109
    {{
      "Oceania",  // en
      "Океания",  // ru
      "Ozeanien",  // de
      "Océanie",  // fr
      "Oceanía",  // es
      "大洋洲",  // zh
      "Oceania",  // it
      "Oceánie",  // cs
      "オセアニア",  // ja
      "오세아니아"  // ko
    }},
    // 110
    {{
      "Africa",  // en
      "Африка",  // ru
      "Afrika",  // de
      "Afrique",  // fr
      "África",  // es
      "非洲",  // zh
      "Africa",  // it
      "Afrika",  // cs
      "アフリカ",  // ja
      "아프리카"  // ko
    }},
    // 111
    {{
      "Male",  // en
      "Мужской",  // ru
      "Männlich",  // de
      "Homme",  // fr
      "Hombre",  // es
      "男",  // zh
      "Uomo",  // it
      "Muž",  // cs
      "男性",  // ja
      "남성"  // ko
    }},
    // 112
    {{
      "Female",  // en
      "Женский",  // ru
      "Weiblich",  // de
      "Femme",  // fr
      "Mujer",  // es
      "女",  // zh
      "Donna",  // it
      "Žena",  // cs
      "女性",  // ja
      "여성"  // ko
    }},
    // 113
    {{
      "Chat",  // en
      "Чат",  // ru
      "Chat",  // de
      "Tchat",  // fr
      "Chat",  // es
      "聊天",  // zh
      "Chat",  // it
      "Chat",  // cs
      "チャット",  // ja
      "채팅"  // ko
    }},
    // 114
    {{
      "Mox Games Chat",  // en
      "Чат Mox Games",  // ru
      "Chat von Mox Games",  // de
      "Tchat Mox Games",  // fr
      "Chat de Mox Games",  // es
      "Mox Games 聊天室",  // zh
      "Chat di Mox Games",  // it
      "Chat Mox Games",  // cs
      "Mox Games チャット",  // ja
      "Mox Games 채팅"  // ko
    }},
    // 115
    {{
      "Last message at the bottom",  // en
      "Последнее сообщение внизу",  // ru
      "Neueste Nachricht unten",  // de
      "Dernier message en bas",  // fr
      "Último mensaje abajo",  // es
      "最新消息在底部",  // zh
      "Ultimo messaggio in basso",  // it
      "Poslední zpráva dole",  // cs
      "最新のメッセージを下に表示",  // ja
      "최신 메시지를 아래에 표시"  // ko
    }},
    // 116
    {{
      "Open this window when a new message",  // en
      "Открывать это окно при новом сообщении",  // ru
      "Dieses Fenster bei neuer Nachricht öffnen",  // de
      "Ouvrir cette fenêtre à chaque nouveau message",  // fr
      "Abrir esta ventana al llegar un mensaje nuevo",  // es
      "有新消息时打开此窗口",  // zh
      "Apri questa finestra all'arrivo di un nuovo messaggio",  // it
      "Otevřít toto okno při nové zprávě",  // cs
      "新着メッセージでこのウィンドウを開く",  // ja
      "새 메시지가 오면 이 창 열기"  // ko
    }},
    // 117
    {{
      "Statistics",  // en
      "Статистика",  // ru
      "Statistik",  // de
      "Statistiques",  // fr
      "Estadísticas",  // es
      "统计",  // zh
      "Statistiche",  // it
      "Statistika",  // cs
      "統計",  // ja
      "통계"  // ko
    }},
    // 118
    {{
      "Number of starts",  // en
      "Количество запусков",  // ru
      "Anzahl der Starts",  // de
      "Nombre de lancements",  // fr
      "Número de inicios",  // es
      "启动次数",  // zh
      "Numero di avvii",  // it
      "Počet spuštění",  // cs
      "起動回数",  // ja
      "실행 횟수"  // ko
    }},
    // 119
    {{
      "Number of unique starts",  // en
      "Количество уникальных запусков",  // ru
      "Anzahl eindeutiger Starts",  // de
      "Nombre de lancements uniques",  // fr
      "Número de inicios únicos",  // es
      "独立启动次数",  // zh
      "Numero di avvii unici",  // it
      "Počet unikátních spuštění",  // cs
      "ユニーク起動回数",  // ja
      "고유 실행 횟수"  // ko
    }},
    // 120
    {{
      "Likes",  // en
      "Лайки",  // ru
      "Gefällt mir",  // de
      "J'aime",  // fr
      "Me gusta",  // es
      "点赞",  // zh
      "Mi piace",  // it
      "Líbí se",  // cs
      "いいね",  // ja
      "좋아요"  // ko
    }},
    // 121
    {{
      "Last Like",  // en
      "Последний лайк",  // ru
      "Letztes Like",  // de
      "Dernier J'aime",  // fr
      "Último me gusta",  // es
      "最近点赞",  // zh
      "Ultimo mi piace",  // it
      "Poslední lajk",  // cs
      "最後のいいね",  // ja
      "마지막 좋아요"  // ko
    }},
    // 122
    {{
      "I like this game!",  // en
      "Мне нравится эта игра!",  // ru
      "Mir gefällt dieses Spiel!",  // de
      "J'aime ce jeu\u00A0!",  // fr
      "¡Me gusta este juego!",  // es
      "我喜欢这个游戏！",  // zh
      "Mi piace questo gioco!",  // it
      "Tahle hra se mi líbí!",  // cs
      "このゲームが好き！",  // ja
      "이 게임이 좋아요!"  // ko
    }},
    // 123
    {{
      "Could not connect to server!",  // en
      "Не удалось подключиться к серверу!",  // ru
      "Verbindung zum Server fehlgeschlagen!",  // de
      "Impossible de se connecter au serveur\u00A0!",  // fr
      "¡No se pudo conectar con el servidor!",  // es
      "无法连接到服务器！",  // zh
      "Impossibile connettersi al server!",  // it
      "Nepodařilo se připojit k serveru!",  // cs
      "サーバーに接続できませんでした！",  // ja
      "서버에 연결할 수 없습니다!"  // ko
    }},
    // 124
    {{
      "Repeat?",  // en
      "Повторить?",  // ru
      "Wiederholen?",  // de
      "Réessayer\u00A0?",  // fr
      "¿Reintentar?",  // es
      "重试？",  // zh
      "Riprovare?",  // it
      "Opakovat?",  // cs
      "再試行しますか？",  // ja
      "다시 시도할까요?"  // ko
    }},
    // 125
    {{
      "There is a game on the rating!",  // en
      "Идёт игра на рейтинг!",  // ru
      "Es läuft eine Wertungspartie!",  // de
      "Une partie classée est en cours\u00A0!",  // fr
      "¡Hay una partida puntuable en curso!",  // es
      "正在进行排名赛！",  // zh
      "È in corso una partita valida per la classifica!",  // it
      "Probíhá hra o hodnocení!",  // cs
      "レーティング対象のゲーム中です！",  // ja
      "레이팅 게임이 진행 중입니다!"  // ko
    }},
    // 126
    {{
      "You are not logged in to your account!",  // en
      "Вы не вошли в свой аккаунт!",  // ru
      "Sie sind nicht bei Ihrem Konto angemeldet!",  // de
      "Vous n'êtes pas connecté à votre compte\u00A0!",  // fr
      "¡No ha iniciado sesión en su cuenta!",  // es
      "您尚未登录账户！",  // zh
      "Non hai effettuato l'accesso al tuo account!",  // it
      "Nejste přihlášeni ke svému účtu!",  // cs
      "アカウントにログインしていません！",  // ja
      "계정에 로그인하지 않았습니다!"  // ko
    }},
    // 127
    {{
      "You are logged in to your account!",  // en
      "Вы вошли в свой аккаунт!",  // ru
      "Sie sind bei Ihrem Konto angemeldet!",  // de
      "Vous êtes connecté à votre compte\u00A0!",  // fr
      "¡Ha iniciado sesión en su cuenta!",  // es
      "您已登录账户！",  // zh
      "Hai effettuato l'accesso al tuo account!",  // it
      "Jste přihlášeni ke svému účtu!",  // cs
      "アカウントにログインしました！",  // ja
      "계정에 로그인했습니다!"  // ko
    }},
    // 128
    {{
      "My account",  // en
      "Мой аккаунт",  // ru
      "Mein Konto",  // de
      "Mon compte",  // fr
      "Mi cuenta",  // es
      "我的账户",  // zh
      "Il mio account",  // it
      "Můj účet",  // cs
      "マイアカウント",  // ja
      "내 계정"  // ko
    }},
    // 129
    {{
      "My results",  // en
      "Мои результаты",  // ru
      "Meine Ergebnisse",  // de
      "Mes résultats",  // fr
      "Mis resultados",  // es
      "我的成绩",  // zh
      "I miei risultati",  // it
      "Moje výsledky",  // cs
      "マイ成績",  // ja
      "내 기록"  // ko
    }},
    // 130
    {{
      "Login to account",  // en
      "Войти в аккаунт",  // ru
      "Beim Konto anmelden",  // de
      "Se connecter au compte",  // fr
      "Iniciar sesión en la cuenta",  // es
      "登录账户",  // zh
      "Accedi all'account",  // it
      "Přihlásit se k účtu",  // cs
      "アカウントにログイン",  // ja
      "계정 로그인"  // ko
    }},
    // 131
    {{
      "Sign out",  // en
      "Выйти из аккаунта",  // ru
      "Abmelden",  // de
      "Se déconnecter",  // fr
      "Cerrar sesión",  // es
      "退出登录",  // zh
      "Esci dall'account",  // it
      "Odhlásit se",  // cs
      "ログアウト",  // ja
      "로그아웃"  // ko
    }},
    // 132
    {{
      "Your account information",  // en
      "Информация о вашем аккаунте",  // ru
      "Ihre Kontoinformationen",  // de
      "Informations sur votre compte",  // fr
      "Información de su cuenta",  // es
      "您的账户信息",  // zh
      "Informazioni sul tuo account",  // it
      "Informace o vašem účtu",  // cs
      "アカウント情報",  // ja
      "계정 정보"  // ko
    }},
    // 133
    {{
      "Nick",  // en
      "Ник",  // ru
      "Nickname",  // de
      "Pseudo",  // fr
      "Apodo",  // es
      "昵称",  // zh
      "Nickname",  // it
      "Přezdívka",  // cs
      "ニックネーム",  // ja
      "닉네임"  // ko
    }},
    // 134
    {{
      "Password",  // en
      "Пароль",  // ru
      "Passwort",  // de
      "Mot de passe",  // fr
      "Contraseña",  // es
      "密码",  // zh
      "Password",  // it
      "Heslo",  // cs
      "パスワード",  // ja
      "비밀번호"  // ko
    }},
    // 135
    {{
      "Country",  // en
      "Страна",  // ru
      "Land",  // de
      "Pays",  // fr
      "País",  // es
      "国家",  // zh
      "Paese",  // it
      "Země",  // cs
      "国",  // ja
      "국가"  // ko
    }},
    // 136
    {{
      "City",  // en
      "Город",  // ru
      "Stadt",  // de
      "Ville",  // fr
      "Ciudad",  // es
      "城市",  // zh
      "Città",  // it
      "Město",  // cs
      "都市",  // ja
      "도시"  // ko
    }},
    // 137
    {{
      "Sex",  // en
      "Пол",  // ru
      "Geschlecht",  // de
      "Sexe",  // fr
      "Sexo",  // es
      "性别",  // zh
      "Sesso",  // it
      "Pohlaví",  // cs
      "性別",  // ja
      "성별"  // ko
    }},
    // 138
    {{
      "Registration",  // en
      "Регистрация",  // ru
      "Registrierung",  // de
      "Inscription",  // fr
      "Registro",  // es
      "注册",  // zh
      "Registrazione",  // it
      "Registrace",  // cs
      "登録",  // ja
      "가입일"  // ko
    }},
    // 139
    {{
      "Hide password",  // en
      "Скрыть пароль",  // ru
      "Passwort verbergen",  // de
      "Masquer le mot de passe",  // fr
      "Ocultar contraseña",  // es
      "隐藏密码",  // zh
      "Nascondi password",  // it
      "Skrýt heslo",  // cs
      "パスワードを隠す",  // ja
      "비밀번호 숨기기"  // ko
    }},
    // 140
    {{
      "Play global rating",  // en
      "Играть на мировой рейтинг",  // ru
      "Um die Weltwertung spielen",  // de
      "Jouer pour le classement mondial",  // fr
      "Jugar por la clasificación mundial",  // es
      "参加全球排名",  // zh
      "Gioca per la classifica mondiale",  // it
      "Hrát o světové hodnocení",  // cs
      "世界レーティングに参加",  // ja
      "글로벌 레이팅으로 플레이"  // ko
    }},
    // 141
    {{
      "Club members: ",  // en
      "Членов клуба: ",  // ru
      "Clubmitglieder: ",  // de
      "Membres du club\u00A0: ",  // fr
      "Miembros del club: ",  // es
      "俱乐部成员： ",  // zh
      "Membri del club: ",  // it
      "Členů klubu: ",  // cs
      "クラブメンバー： ",  // ja
      "클럽 회원: "  // ko
    }},
    // 142
    {{
      "Your account has been successfully created!",  // en
      "Ваш аккаунт успешно создан!",  // ru
      "Ihr Konto wurde erfolgreich erstellt!",  // de
      "Votre compte a été créé avec succès\u00A0!",  // fr
      "¡Su cuenta se ha creado correctamente!",  // es
      "您的账户已成功创建！",  // zh
      "Il tuo account è stato creato con successo!",  // it
      "Váš účet byl úspěšně vytvořen!",  // cs
      "アカウントが作成されました！",  // ja
      "계정이 생성되었습니다!"  // ko
    }},
    // 143
    {{
      "The club already has a player with the same Nick!",  // en
      "В клубе уже есть игрок с таким ником!",  // ru
      "Im Club gibt es bereits einen Spieler mit diesem Nicknamen!",  // de
      "Le club compte déjà un joueur avec ce pseudo\u00A0!",  // fr
      "¡Ya hay un jugador en el club con el mismo apodo!",  // es
      "俱乐部中已有使用相同昵称的玩家！",  // zh
      "Nel club c'è già un giocatore con lo stesso nickname!",  // it
      "V klubu už je hráč se stejnou přezdívkou!",  // cs
      "同じニックネームのプレイヤーがすでにクラブにいます！",  // ja
      "같은 닉네임의 플레이어가 이미 클럽에 있습니다!"  // ko
    }},
    // 144
    {{
      "Could not create account!",  // en
      "Не удалось создать аккаунт!",  // ru
      "Das Konto konnte nicht erstellt werden!",  // de
      "Impossible de créer le compte\u00A0!",  // fr
      "¡No se pudo crear la cuenta!",  // es
      "无法创建账户！",  // zh
      "Impossibile creare l'account!",  // it
      "Účet se nepodařilo vytvořit!",  // cs
      "アカウントを作成できませんでした！",  // ja
      "계정을 만들 수 없습니다!"  // ko
    }},
    // 145
    {{
      "Login failed!",  // en
      "Не удалось войти!",  // ru
      "Anmeldung fehlgeschlagen!",  // de
      "Échec de la connexion\u00A0!",  // fr
      "¡Error al iniciar sesión!",  // es
      "登录失败！",  // zh
      "Accesso non riuscito!",  // it
      "Přihlášení se nezdařilo!",  // cs
      "ログインに失敗しました！",  // ja
      "로그인에 실패했습니다!"  // ko
    }},
    // 146
    {{
      "Information about your games",  // en
      "Информация о ваших играх",  // ru
      "Informationen über Ihre Spiele",  // de
      "Informations sur vos parties",  // fr
      "Información sobre sus partidas",  // es
      "您的游戏信息",  // zh
      "Informazioni sulle tue partite",  // it
      "Informace o vašich hrách",  // cs
      "あなたのゲーム情報",  // ja
      "내 게임 정보"  // ko
    }},
    // 147
    {{
      "Game",  // en
      "Игра",  // ru
      "Spiel",  // de
      "Jeu",  // fr
      "Juego",  // es
      "游戏",  // zh
      "Gioco",  // it
      "Hra",  // cs
      "ゲーム",  // ja
      "게임"  // ko
    }},
    // 148
    {{
      "Player",  // en
      "Игрок",  // ru
      "Spieler",  // de
      "Joueur",  // fr
      "Jugador",  // es
      "玩家",  // zh
      "Giocatore",  // it
      "Hráč",  // cs
      "プレイヤー",  // ja
      "플레이어"  // ko
    }},
    // 149
    {{
      "Rating",  // en
      "Рейтинг",  // ru
      "Wertung",  // de
      "Classement",  // fr
      "Clasificación",  // es
      "等级分",  // zh
      "Valutazione",  // it
      "Hodnocení",  // cs
      "レーティング",  // ja
      "레이팅"  // ko
    }},
    // 150
    {{
      "Place",  // en
      "Место",  // ru
      "Platz",  // de
      "Rang",  // fr
      "Puesto",  // es
      "名次",  // zh
      "Posizione",  // it
      "Místo",  // cs
      "順位",  // ja
      "순위"  // ko
    }},
    // 151
    {{
      "Played games",  // en
      "Сыграно игр",  // ru
      "Gespielte Partien",  // de
      "Parties jouées",  // fr
      "Partidas jugadas",  // es
      "已玩局数",  // zh
      "Partite giocate",  // it
      "Odehrané hry",  // cs
      "プレイしたゲーム",  // ja
      "플레이한 게임"  // ko
    }},
    // 152
    {{
      "My best score",  // en
      "Мой лучший счёт",  // ru
      "Mein bester Punktestand",  // de
      "Mon meilleur score",  // fr
      "Mi mejor puntuación",  // es
      "我的最高得分",  // zh
      "Il mio miglior punteggio",  // it
      "Moje nejlepší skóre",  // cs
      "自己ベスト",  // ja
      "내 최고 점수"  // ko
    }},
    // 153
    {{
      "Top 10 best rated players",  // en
      "10 лучших игроков по рейтингу",  // ru
      "Die 10 bestbewerteten Spieler",  // de
      "Les 10 meilleurs joueurs au classement",  // fr
      "Los 10 mejores jugadores por clasificación",  // es
      "等级分最高的10名玩家",  // zh
      "I 10 giocatori con la valutazione più alta",  // it
      "10 nejlépe hodnocených hráčů",  // cs
      "レーティング上位10人",  // ja
      "레이팅 상위 10명"  // ko
    }},
    // 154
    {{
      "Create an account",  // en
      "Создать аккаунт",  // ru
      "Konto erstellen",  // de
      "Créer un compte",  // fr
      "Crear una cuenta",  // es
      "创建账户",  // zh
      "Crea un account",  // it
      "Vytvořit účet",  // cs
      "アカウントを作成",  // ja
      "계정 만들기"  // ko
    }},
    // 155
    {{
      "Save",  // en
      "Сохранить",  // ru
      "Speichern",  // de
      "Enregistrer",  // fr
      "Guardar",  // es
      "保存",  // zh
      "Salva",  // it
      "Uložit",  // cs
      "保存",  // ja
      "저장"  // ko
    }},
    // 156
    {{
      "Delete",  // en
      "Удалить",  // ru
      "Löschen",  // de
      "Supprimer",  // fr
      "Eliminar",  // es
      "删除",  // zh
      "Elimina",  // it
      "Smazat",  // cs
      "削除",  // ja
      "삭제"  // ko
    }},
    // 157
    {{
      "Played cycles",  // en
      "Сыграно циклов",  // ru
      "Gespielte Zyklen",  // de
      "Cycles joués",  // fr
      "Ciclos jugados",  // es
      "已玩周期",  // zh
      "Cicli giocati",  // it
      "Odehrané cykly",  // cs
      "プレイしたサイクル",  // ja
      "플레이한 사이클"  // ko
    }},
    // 158
    {{
      "Current Deal",  // en
      "Текущий кон",  // ru
      "Aktuelle Partie",  // de
      "Partie en cours",  // fr
      "Partida actual",  // es
      "当前局",  // zh
      "Partita corrente",  // it
      "Aktuální partie",  // cs
      "現在のゲーム",  // ja
      "현재 게임"  // ko
    }},
    // 159
    {{
      "Current Score",  // en
      "Текущий счёт",  // ru
      "Aktueller Punktestand",  // de
      "Score actuel",  // fr
      "Puntuación actual",  // es
      "当前得分",  // zh
      "Punteggio attuale",  // it
      "Aktuální skóre",  // cs
      "現在のスコア",  // ja
      "현재 점수"  // ko
    }},
    // 160
    {{
      "Moxs",  // en
      "Моксы",  // ru
      "Moxs",  // de
      "Moxs",  // fr
      "Moxs",  // es
      "Mox币",  // zh
      "Moxs",  // it
      "Moxy",  // cs
      "モックス",  // ja
      "목스"  // ko
    }},
    // 161
    {{
      "You get",  // en
      "Вы получаете",  // ru
      "Sie erhalten",  // de
      "Vous recevez",  // fr
      "Obtiene",  // es
      "您将获得",  // zh
      "Ricevi",  // it
      "Získáváte",  // cs
      "獲得",  // ja
      "획득"  // ko
    }},
    // 162
    {{
      "About me",  // en
      "Обо мне",  // ru
      "Über mich",  // de
      "À propos de moi",  // fr
      "Sobre mí",  // es
      "关于我",  // zh
      "Su di me",  // it
      "O mně",  // cs
      "自己紹介",  // ja
      "자기소개"  // ko
    }},
    // 163
    {{
      "President",  // en
      "Президент",  // ru
      "Präsident",  // de
      "Président",  // fr
      "Presidente",  // es
      "会长",  // zh
      "Presidente",  // it
      "Prezident",  // cs
      "総長",  // ja
      "회장"  // ko
    }},
    // 164
    {{
      "Refresh",  // en
      "Обновить",  // ru
      "Aktualisieren",  // de
      "Actualiser",  // fr
      "Actualizar",  // es
      "刷新",  // zh
      "Aggiorna",  // it
      "Obnovit",  // cs
      "更新",  // ja
      "새로 고침"  // ko
    }},
    // 165
    {{
      "Copied to clipboard!",  // en
      "Скопировано в буфер обмена!",  // ru
      "In die Zwischenablage kopiert!",  // de
      "Copié dans le presse-papiers\u00A0!",  // fr
      "¡Copiado al portapapeles!",  // es
      "已复制到剪贴板！",  // zh
      "Copiato negli appunti!",  // it
      "Zkopírováno do schránky!",  // cs
      "クリップボードにコピーしました！",  // ja
      "클립보드에 복사했습니다!"  // ko
    }},
    // 166
    {{
      "President of the Order",  // en
      "Президент Ордена",  // ru
      "Präsident des Ordens",  // de
      "Président de l'Ordre",  // fr
      "Presidente de la Orden",  // es
      "骑士团会长",  // zh
      "Presidente dell'Ordine",  // it
      "Prezident Řádu",  // cs
      "騎士団総長",  // ja
      "기사단 회장"  // ko
    }},
    // 167
    {{
      "Your name",  // en
      "Ваше имя",  // ru
      "Ihr Vorname",  // de
      "Votre prénom",  // fr
      "Su nombre",  // es
      "您的名字",  // zh
      "Il tuo nome",  // it
      "Vaše jméno",  // cs
      "あなたの名前",  // ja
      "이름"  // ko
    }},
    // 168
    {{
      "Your last name",  // en
      "Ваша фамилия",  // ru
      "Ihr Nachname",  // de
      "Votre nom de famille",  // fr
      "Sus apellidos",  // es
      "您的姓氏",  // zh
      "Il tuo cognome",  // it
      "Vaše příjmení",  // cs
      "あなたの姓",  // ja
      "성"  // ko
    }},
    // 169
    {{
      "Brief information about you",  // en
      "Краткая информация о вас",  // ru
      "Kurze Angaben zu Ihrer Person",  // de
      "Quelques mots sur vous",  // fr
      "Breve información sobre usted",  // es
      "个人简介",  // zh
      "Brevi informazioni su di te",  // it
      "Stručné informace o vás",  // cs
      "簡単な自己紹介",  // ja
      "간단한 자기소개"  // ko
    }},
    // 170
    {{
      "Your phone number",  // en
      "Ваш номер телефона",  // ru
      "Ihre Telefonnummer",  // de
      "Votre numéro de téléphone",  // fr
      "Su número de teléfono",  // es
      "您的电话号码",  // zh
      "Il tuo numero di telefono",  // it
      "Vaše telefonní číslo",  // cs
      "電話番号",  // ja
      "전화번호"  // ko
    }},
    // 171
    {{
      "Your e-mail",  // en
      "Ваш e-mail",  // ru
      "Ihre E-Mail-Adresse",  // de
      "Votre e-mail",  // fr
      "Su correo electrónico",  // es
      "您的电子邮箱",  // zh
      "La tua e-mail",  // it
      "Váš e-mail",  // cs
      "メールアドレス",  // ja
      "이메일"  // ko
    }},
    // 172
    {{
      "Your web site",  // en
      "Ваш сайт",  // ru
      "Ihre Website",  // de
      "Votre site web",  // fr
      "Su sitio web",  // es
      "您的网站",  // zh
      "Il tuo sito web",  // it
      "Váš web",  // cs
      "ウェブサイト",  // ja
      "웹사이트"  // ko
    }},
    // 173
    {{
      "Your skype",  // en
      "Ваш Skype",  // ru
      "Ihr Skype",  // de
      "Votre Skype",  // fr
      "Su Skype",  // es
      "您的Skype",  // zh
      "Il tuo Skype",  // it
      "Váš Skype",  // cs
      "あなたのSkype",  // ja
      "내 Skype"  // ko
    }},
    // 174
    {{
      "Your OK",  // en
      "Ваш OK",  // ru
      "Ihr OK",  // de
      "Votre OK",  // fr
      "Su OK",  // es
      "您的OK",  // zh
      "Il tuo OK",  // it
      "Váš OK",  // cs
      "あなたのOK",  // ja
      "내 OK"  // ko
    }},
    // 175
    {{
      "Your VK",  // en
      "Ваш VK",  // ru
      "Ihr VK",  // de
      "Votre VK",  // fr
      "Su VK",  // es
      "您的VK",  // zh
      "Il tuo VK",  // it
      "Váš VK",  // cs
      "あなたのVK",  // ja
      "내 VK"  // ko
    }},
    // 176
    {{
      "Your Telegram",  // en
      "Ваш Telegram",  // ru
      "Ihr Telegram",  // de
      "Votre Telegram",  // fr
      "Su Telegram",  // es
      "您的Telegram",  // zh
      "Il tuo Telegram",  // it
      "Váš Telegram",  // cs
      "あなたのTelegram",  // ja
      "내 Telegram"  // ko
    }},
    // 177
    {{
      "Your Facebook",  // en
      "Ваш Facebook",  // ru
      "Ihr Facebook",  // de
      "Votre Facebook",  // fr
      "Su Facebook",  // es
      "您的Facebook",  // zh
      "Il tuo Facebook",  // it
      "Váš Facebook",  // cs
      "あなたのFacebook",  // ja
      "내 Facebook"  // ko
    }},
    // 178
    {{
      "Your Twitter",  // en
      "Ваш Twitter",  // ru
      "Ihr Twitter",  // de
      "Votre Twitter",  // fr
      "Su Twitter",  // es
      "您的Twitter",  // zh
      "Il tuo Twitter",  // it
      "Váš Twitter",  // cs
      "あなたのTwitter",  // ja
      "내 Twitter"  // ko
    }},
    // 179
    {{
      "Your Instagram",  // en
      "Ваш Instagram",  // ru
      "Ihr Instagram",  // de
      "Votre Instagram",  // fr
      "Su Instagram",  // es
      "您的Instagram",  // zh
      "Il tuo Instagram",  // it
      "Váš Instagram",  // cs
      "あなたのInstagram",  // ja
      "내 Instagram"  // ko
    }},
    // 180
    {{
      "Your YouTube",  // en
      "Ваш YouTube",  // ru
      "Ihr YouTube",  // de
      "Votre YouTube",  // fr
      "Su YouTube",  // es
      "您的YouTube",  // zh
      "Il tuo YouTube",  // it
      "Váš YouTube",  // cs
      "あなたのYouTube",  // ja
      "내 YouTube"  // ko
    }},
    // 181
    {{
      "The photo must be in jpg format 200x250 pixels in size!",  // en
      "Фото должно быть в формате jpg размером 200x250 пикселей!",  // ru
      "Das Foto muss im JPG-Format vorliegen und 200x250 Pixel groß sein!",  // de
      "La photo doit être au format jpg et mesurer 200x250 pixels\u00A0!",  // fr
      "¡La foto debe estar en formato jpg y medir 200x250 píxeles!",  // es
      "照片必须为jpg格式，尺寸为200x250像素！",  // zh
      "La foto deve essere in formato jpg e misurare 200x250 pixel!",  // it
      "Fotografie musí být ve formátu jpg o rozměrech 200x250 pixelů!",  // cs
      "写真はjpg形式で200x250ピクセルにしてください！",  // ja
      "사진은 200x250 픽셀 크기의 jpg 형식이어야 합니다!"  // ko
    }},
    // 182
    {{
      "Failed to upload photo to server!",  // en
      "Не удалось загрузить фото на сервер!",  // ru
      "Das Foto konnte nicht auf den Server hochgeladen werden!",  // de
      "Impossible d'envoyer la photo au serveur\u00A0!",  // fr
      "¡No se pudo subir la foto al servidor!",  // es
      "无法将照片上传到服务器！",  // zh
      "Impossibile caricare la foto sul server!",  // it
      "Fotografii se nepodařilo nahrát na server!",  // cs
      "写真をサーバーにアップロードできませんでした！",  // ja
      "사진을 서버에 업로드하지 못했습니다!"  // ko
    }},
    // 183
    {{
      "This information may be visible to other club members.",  // en
      "Эта информация может быть видна другим членам клуба.",  // ru
      "Diese Angaben können für andere Clubmitglieder sichtbar sein.",  // de
      "Ces informations peuvent être visibles par les autres membres du club.",  // fr
      "Esta información puede ser visible para otros miembros del club.",  // es
      "此信息可能对其他俱乐部成员可见。",  // zh
      "Queste informazioni potrebbero essere visibili agli altri membri del club.",  // it
      "Tyto informace mohou vidět ostatní členové klubu.",  // cs
      "この情報は他のクラブメンバーに表示される場合があります。",  // ja
      "이 정보는 다른 클럽 회원에게 보일 수 있습니다."  // ko
    }},
    // 184
    {{
      "Update info",  // en
      "Обновить информацию",  // ru
      "Angaben aktualisieren",  // de
      "Mettre à jour les informations",  // fr
      "Actualizar información",  // es
      "更新信息",  // zh
      "Aggiorna informazioni",  // it
      "Aktualizovat údaje",  // cs
      "情報を更新",  // ja
      "정보 업데이트"  // ko
    }},
    // 185
    {{
      "Refresh photo",  // en
      "Обновить фото",  // ru
      "Foto aktualisieren",  // de
      "Actualiser la photo",  // fr
      "Actualizar foto",  // es
      "更新照片",  // zh
      "Aggiorna foto",  // it
      "Aktualizovat fotografii",  // cs
      "写真を更新",  // ja
      "사진 업데이트"  // ko
    }},
    // 186
    {{
      "Close",  // en
      "Закрыть",  // ru
      "Schließen",  // de
      "Fermer",  // fr
      "Cerrar",  // es
      "关闭",  // zh
      "Chiudi",  // it
      "Zavřít",  // cs
      "閉じる",  // ja
      "닫기"  // ko
    }},
    // 187
    {{
      "Modification",  // en
      "Смена",  // ru
      "Wechsel",  // de
      "Changement",  // fr
      "Cambio",  // es
      "更换方式",  // zh
      "Cambio",  // it
      "Změna",  // cs
      "変更方法",  // ja
      "변경 방식"  // ko
    }},
    // 188
    {{
      "To change decks",  // en
      "Менять рубашки",  // ru
      "Kartenrücken wechseln",  // de
      "Changer les dos",  // fr
      "Cambiar los reversos",  // es
      "更换牌背",  // zh
      "Cambia i dorsi",  // it
      "Měnit rubové strany",  // cs
      "裏面を切り替える",  // ja
      "뒷면 바꾸기"  // ko
    }},
    // 189
    {{
      "Always one",  // en
      "Всегда одна",  // ru
      "Immer derselbe",  // de
      "Toujours le même",  // fr
      "Siempre el mismo",  // es
      "始终同一个",  // zh
      "Sempre lo stesso",  // it
      "Vždy stejná",  // cs
      "常に同じ",  // ja
      "항상 같은 것"  // ko
    }},
    // 190
    {{
      "Random",  // en
      "Случайно",  // ru
      "Zufällig",  // de
      "Aléatoire",  // fr
      "Aleatorio",  // es
      "随机",  // zh
      "Casuale",  // it
      "Náhodně",  // cs
      "ランダム",  // ja
      "무작위"  // ko
    }},
    // 191
    {{
      "Gif-animation",  // en
      "GIF-анимация",  // ru
      "GIF-Animation",  // de
      "Animation GIF",  // fr
      "Animación GIF",  // es
      "GIF动画",  // zh
      "Animazione GIF",  // it
      "GIF animace",  // cs
      "GIFアニメーション",  // ja
      "GIF 애니메이션"  // ko
    }},
    // 192
    {{
      "\"Fly\" cards",  // en
      "\"Летающие\" карты",  // ru
      "\"Fliegende\" Karten",  // de
      "Cartes \"volantes\"",  // fr
      "Cartas \"voladoras\"",  // es
      "\"飞行\"纸牌",  // zh
      "Carte \"volanti\"",  // it
      "\"Létající\" karty",  // cs
      "\"飛ぶ\"カード",  // ja
      "\"날아가는\" 카드"  // ko
    }},
    // 193
    {{
      "Red mouse cursor",  // en
      "Красный курсор мыши",  // ru
      "Roter Mauszeiger",  // de
      "Curseur de souris rouge",  // fr
      "Cursor del ratón rojo",  // es
      "红色鼠标指针",  // zh
      "Cursore del mouse rosso",  // it
      "Červený kurzor myši",  // cs
      "赤いマウスカーソル",  // ja
      "빨간 마우스 커서"  // ko
    }},
    // 194
    {{
      "New buttons",  // en
      "Новые кнопки",  // ru
      "Neue Schaltflächen",  // de
      "Nouveaux boutons",  // fr
      "Botones nuevos",  // es
      "新按钮",  // zh
      "Nuovi pulsanti",  // it
      "Nová tlačítka",  // cs
      "新しいボタン",  // ja
      "새 버튼"  // ko
    }},
    // 195
    {{
      "Large font",  // en
      "Крупный шрифт",  // ru
      "Große Schrift",  // de
      "Grande police",  // fr
      "Fuente grande",  // es
      "大字体",  // zh
      "Carattere grande",  // it
      "Velké písmo",  // cs
      "大きいフォント",  // ja
      "큰 글꼴"  // ko
    }},
    // 196
    {{
      "Small font",  // en
      "Мелкий шрифт",  // ru
      "Kleine Schrift",  // de
      "Petite police",  // fr
      "Fuente pequeña",  // es
      "小字体",  // zh
      "Carattere piccolo",  // it
      "Malé písmo",  // cs
      "小さいフォント",  // ja
      "작은 글꼴"  // ko
    }},
    // 197
    {{
      "Special font",  // en
      "Особый шрифт",  // ru
      "Spezialschrift",  // de
      "Police spéciale",  // fr
      "Fuente especial",  // es
      "特殊字体",  // zh
      "Carattere speciale",  // it
      "Speciální písmo",  // cs
      "特殊フォント",  // ja
      "특수 글꼴"  // ko
    }},
    // 198
    {{
      "Scale, %",  // en
      "Масштаб, %",  // ru
      "Skalierung, %",  // de
      "Échelle, %",  // fr
      "Escala, %",  // es
      "缩放，%",  // zh
      "Scala, %",  // it
      "Měřítko, %",  // cs
      "拡大率、%",  // ja
      "배율, %"  // ko
    }},
    // 199
    {{
      "Default",  // en
      "По умолчанию",  // ru
      "Standard",  // de
      "Par défaut",  // fr
      "Predeterminado",  // es
      "默认",  // zh
      "Predefinito",  // it
      "Výchozí",  // cs
      "デフォルト",  // ja
      "기본값"  // ko
    }},
    // 200
    {{
      "Attention!\n\rThese installations should be changed only in case of incorrect map of fonts!",  // en
      "Внимание!\n\rЭти настройки следует менять только при неправильном отображении шрифтов!",  // ru
      "Achtung!\n\rÄndern Sie diese Einstellungen nur, wenn Schriften fehlerhaft dargestellt werden!",  // de
      "Attention\u00A0!\n\rNe modifiez ces réglages qu'en cas d'affichage incorrect des polices\u00A0!",  // fr
      "¡Atención!\n\r¡Cambie estos ajustes solo si las fuentes se muestran incorrectamente!",  // es
      "注意！\n\r仅当字体显示不正确时才更改这些设置！",  // zh
      "Attenzione!\n\rModifica queste impostazioni solo se i caratteri non vengono visualizzati correttamente!",  // it
      "Pozor!\n\rTato nastavení měňte pouze při nesprávném zobrazení písem!",  // cs
      "注意！\n\rこれらの設定は、フォントが正しく表示されない場合にのみ変更してください！",  // ja
      "주의!\n\r글꼴이 올바르게 표시되지 않을 때만 이 설정을 변경하세요!"  // ko
    }},
    // 201
    {{
      "Save games",  // en
      "Запись игр",  // ru
      "Spiele speichern",  // de
      "Enregistrer les parties",  // fr
      "Guardar partidas",  // es
      "保存游戏",  // zh
      "Salva partite",  // it
      "Ukládání her",  // cs
      "ゲームの保存",  // ja
      "게임 저장"  // ko
    }},
    // 202
    {{
      "Save games as GIFs",  // en
      "Сохранять игры в GIF",  // ru
      "Spiele als GIF speichern",  // de
      "Enregistrer les parties en GIF",  // fr
      "Guardar partidas como GIF",  // es
      "将游戏保存为GIF",  // zh
      "Salva le partite come GIF",  // it
      "Ukládat hry jako GIF",  // cs
      "ゲームをGIFで保存",  // ja
      "게임을 GIF로 저장"  // ko
    }},
    // 203
    {{
      "Save contents of only the main window",  // en
      "Сохранять только содержимое главного окна",  // ru
      "Nur den Inhalt des Hauptfensters speichern",  // de
      "Enregistrer seulement le contenu de la fenêtre principale",  // fr
      "Guardar solo el contenido de la ventana principal",  // es
      "仅保存主窗口内容",  // zh
      "Salva solo il contenuto della finestra principale",  // it
      "Ukládat pouze obsah hlavního okna",  // cs
      "メインウィンドウの内容のみ保存",  // ja
      "메인 창 내용만 저장"  // ko
    }},
    // 204
    {{
      "Save screen contents",  // en
      "Сохранять содержимое экрана",  // ru
      "Bildschirminhalt speichern",  // de
      "Enregistrer le contenu de l'écran",  // fr
      "Guardar el contenido de la pantalla",  // es
      "保存屏幕内容",  // zh
      "Salva il contenuto dello schermo",  // it
      "Ukládat obsah obrazovky",  // cs
      "画面の内容を保存",  // ja
      "화면 내용 저장"  // ko
    }},
    // 205
    {{
      "Delay between frames, msec.",  // en
      "Задержка между кадрами, мс.",  // ru
      "Verzögerung zwischen Bildern, ms.",  // de
      "Délai entre les images, ms.",  // fr
      "Retardo entre fotogramas, ms.",  // es
      "帧间延迟，毫秒",  // zh
      "Ritardo tra i fotogrammi, ms.",  // it
      "Prodleva mezi snímky, ms.",  // cs
      "フレーム間の遅延（ミリ秒）",  // ja
      "프레임 간 지연, ms."  // ko
    }},
    // 206
    {{
      "Creating a GIF...",  // en
      "Создание GIF...",  // ru
      "GIF wird erstellt...",  // de
      "Création du GIF...",  // fr
      "Creando el GIF...",  // es
      "正在创建GIF……",  // zh
      "Creazione della GIF...",  // it
      "Vytváření GIF...",  // cs
      "GIFを作成中…",  // ja
      "GIF 만드는 중..."  // ko
    }},
    // 207
    {{
      "Speed",  // en
      "Скорость",  // ru
      "Tempo",  // de
      "Vitesse",  // fr
      "Velocidad",  // es
      "速度",  // zh
      "Velocità",  // it
      "Rychlost",  // cs
      "速度",  // ja
      "속도"  // ko
    }},
    // 208
    {{
      "Choice of speed",  // en
      "Выбор скорости",  // ru
      "Geschwindigkeit wählen",  // de
      "Choix de la vitesse",  // fr
      "Elección de la velocidad",  // es
      "选择速度",  // zh
      "Scelta della velocità",  // it
      "Volba rychlosti",  // cs
      "速度の選択",  // ja
      "속도 선택"  // ko
    }},
    // 209
    {{
      "Select a flight speed of cards:",  // en
      "Выберите скорость полёта карт:",  // ru
      "Wählen Sie die Fluggeschwindigkeit der Karten:",  // de
      "Choisissez la vitesse de vol des cartes\u00A0:",  // fr
      "Seleccione la velocidad de vuelo de las cartas:",  // es
      "请选择纸牌的飞行速度：",  // zh
      "Seleziona la velocità di volo delle carte:",  // it
      "Zvolte rychlost letu karet:",  // cs
      "カードの移動速度を選んでください：",  // ja
      "카드 이동 속도를 선택하세요:"  // ko
    }},
    // 210
    {{
      "Reading the list of radio stations",  // en
      "Чтение списка радиостанций",  // ru
      "Liste der Radiosender einlesen",  // de
      "Lecture de la liste des stations de radio",  // fr
      "Lectura de la lista de emisoras",  // es
      "读取电台列表",  // zh
      "Lettura dell'elenco delle stazioni radio",  // it
      "Načítání seznamu rozhlasových stanic",  // cs
      "ラジオ局リストの読み込み",  // ja
      "라디오 방송국 목록 읽기"  // ko
    }},
    // 211
    {{
      "From the server",  // en
      "С сервера",  // ru
      "Vom Server",  // de
      "Depuis le serveur",  // fr
      "Desde el servidor",  // es
      "从服务器",  // zh
      "Dal server",  // it
      "Ze serveru",  // cs
      "サーバーから",  // ja
      "서버에서"  // ko
    }},
    // 212
    {{
      "From disk",  // en
      "С диска",  // ru
      "Vom Datenträger",  // de
      "Depuis le disque",  // fr
      "Desde el disco",  // es
      "从磁盘",  // zh
      "Da disco",  // it
      "Z disku",  // cs
      "ディスクから",  // ja
      "디스크에서"  // ko
    }},
    // 213
    {{
      "Classical-1",  // en
      "Классические",  // ru
      "Klassisch-1",  // de
      "Classiques-1",  // fr
      "Clásicas-1",  // es
      "经典-1",  // zh
      "Classiche-1",  // it
      "Klasické-1",  // cs
      "クラシック-1",  // ja
      "클래식-1"  // ko
    }},
    // 214
    {{
      "Medieval-1",  // en
      "Средневековые",  // ru
      "Mittelalterlich-1",  // de
      "Médiévales-1",  // fr
      "Medievales-1",  // es
      "中世纪-1",  // zh
      "Medievali-1",  // it
      "Středověké-1",  // cs
      "中世-1",  // ja
      "중세-1"  // ko
    }},
    // 215
    {{
      "Modern",  // en
      "Современные",  // ru
      "Moderne",  // de
      "Modernes",  // fr
      "Modernas",  // es
      "现代",  // zh
      "Moderne",  // it
      "Moderní",  // cs
      "モダン",  // ja
      "모던"  // ko
    }},
    // 216
    {{
      "Ancient Egypt",  // en
      "Древний Египет",  // ru
      "Altes Ägypten",  // de
      "Égypte ancienne",  // fr
      "Antiguo Egipto",  // es
      "古埃及",  // zh
      "Antico Egitto",  // it
      "Starověký Egypt",  // cs
      "古代エジプト",  // ja
      "고대 이집트"  // ko
    }},
    // 217
    {{
      "Baronesse",  // en
      "Баронесса",  // ru
      "Baronesse",  // de
      "Baronne",  // fr
      "Baronesa",  // es
      "男爵夫人",  // zh
      "Baronessa",  // it
      "Baronka",  // cs
      "バロネス",  // ja
      "바로네스"  // ko
    }},
    // 218
    {{
      "Celtic",  // en
      "Кельтские",  // ru
      "Keltisch",  // de
      "Celtiques",  // fr
      "Celtas",  // es
      "凯尔特",  // zh
      "Celtiche",  // it
      "Keltské",  // cs
      "ケルト",  // ja
      "켈트"  // ko
    }},
    // 219
    {{
      "Corona",  // en
      "Корона",  // ru
      "Corona",  // de
      "Corona",  // fr
      "Corona",  // es
      "科罗纳",  // zh
      "Corona",  // it
      "Corona",  // cs
      "コロナ",  // ja
      "코로나"  // ko
    }},
    // 220
    {{
      "Crown",  // en
      "Венец",  // ru
      "Krone",  // de
      "Couronne",  // fr
      "Corona real",  // es
      "王冠",  // zh
      "Corona reale",  // it
      "Koruna",  // cs
      "王冠",  // ja
      "왕관"  // ko
    }},
    // 221
    {{
      "English Pattern",  // en
      "Английский рисунок",  // ru
      "Englisches Bild",  // de
      "Portrait anglais",  // fr
      "Patrón inglés",  // es
      "英式牌面",  // zh
      "Disegno inglese",  // it
      "Anglický vzor",  // cs
      "イングリッシュ・パターン",  // ja
      "잉글리시 패턴"  // ko
    }},
    // 222
    {{
      "Frankfurt",  // en
      "Франкфурт",  // ru
      "Frankfurt",  // de
      "Francfort",  // fr
      "Fráncfort",  // es
      "法兰克福",  // zh
      "Francoforte",  // it
      "Frankfurt",  // cs
      "フランクフルト",  // ja
      "프랑크푸르트"  // ko
    }},
    // 223
    {{
      "Historical costumes",  // en
      "Исторические костюмы",  // ru
      "Historische Kostüme",  // de
      "Costumes historiques",  // fr
      "Trajes históricos",  // es
      "历史服饰",  // zh
      "Costumi storici",  // it
      "Historické kostýmy",  // cs
      "歴史衣装",  // ja
      "역사 의상"  // ko
    }},
    // 224
    {{
      "Native Americans",  // en
      "Индейцы",  // ru
      "Amerikanische Ureinwohner",  // de
      "Amérindiens",  // fr
      "Nativos americanos",  // es
      "美洲原住民",  // zh
      "Nativi americani",  // it
      "Indiáni",  // cs
      "ネイティブ・アメリカン",  // ja
      "아메리카 원주민"  // ko
    }},
    // 225
    {{
      "Old Garden Roses",  // en
      "Старинные садовые розы",  // ru
      "Alte Gartenrosen",  // de
      "Roses anciennes",  // fr
      "Rosas antiguas de jardín",  // es
      "古典庭园玫瑰",  // zh
      "Rose antiche da giardino",  // it
      "Staré zahradní růže",  // cs
      "オールドガーデンローズ",  // ja
      "올드 가든 로즈"  // ko
    }},
    // 226
    {{
      "Parrots",  // en
      "Попугаи",  // ru
      "Papageien",  // de
      "Perroquets",  // fr
      "Loros",  // es
      "鹦鹉",  // zh
      "Pappagalli",  // it
      "Papoušci",  // cs
      "オウム",  // ja
      "앵무새"  // ko
    }},
    // 227
    {{
      "Royal",  // en
      "Королевские",  // ru
      "Königlich",  // de
      "Royales",  // fr
      "Reales",  // es
      "皇家",  // zh
      "Reali",  // it
      "Královské",  // cs
      "ロイヤル",  // ja
      "로열"  // ko
    }},
    // 228
    {{
      "Shakespeare",  // en
      "Шекспир",  // ru
      "Shakespeare",  // de
      "Shakespeare",  // fr
      "Shakespeare",  // es
      "莎士比亚",  // zh
      "Shakespeare",  // it
      "Shakespeare",  // cs
      "シェイクスピア",  // ja
      "셰익스피어"  // ko
    }},
    // 229
    {{
      "Big Ben",  // en
      "Биг-Бен",  // ru
      "Big Ben",  // de
      "Big Ben",  // fr
      "Big Ben",  // es
      "大本钟",  // zh
      "Big Ben",  // it
      "Big Ben",  // cs
      "ビッグ・ベン",  // ja
      "빅벤"  // ko
    }},
    // 230
    {{
      "Four Reigns of English History",  // en
      "Четыре царствования английской истории",  // ru
      "Vier Regentschaften der englischen Geschichte",  // de
      "Quatre règnes de l'histoire anglaise",  // fr
      "Cuatro reinados de la historia inglesa",  // es
      "英国历史四朝",  // zh
      "Quattro regni della storia inglese",  // it
      "Čtyři vlády anglických dějin",  // cs
      "英国史の四つの治世",  // ja
      "영국 역사의 네 치세"  // ko
    }},
    // 231
    {{
      "Large Print London",  // en
      "Лондон, крупный шрифт",  // ru
      "London in Großdruck",  // de
      "Londres en gros caractères",  // fr
      "Londres en letra grande",  // es
      "伦敦大字版",  // zh
      "Londra a caratteri grandi",  // it
      "Londýn velkým písmem",  // cs
      "ロンドン大きな文字版",  // ja
      "런던 큰 글씨"  // ko
    }},
    // 232
    {{
      "Classical-2",  // en
      "Классические-2",  // ru
      "Klassisch-2",  // de
      "Classiques-2",  // fr
      "Clásicas-2",  // es
      "经典-2",  // zh
      "Classiche-2",  // it
      "Klasické-2",  // cs
      "クラシック-2",  // ja
      "클래식-2"  // ko
    }},
    // 233
    {{
      "Hearts",  // en
      "Сердца",  // ru
      "Herzen",  // de
      "Cœurs",  // fr
      "Corazones",  // es
      "红心",  // zh
      "Cuori",  // it
      "Srdce",  // cs
      "ハート",  // ja
      "하트"  // ko
    }},
    // 234
    {{
      "Seasons",  // en
      "Времена года",  // ru
      "Jahreszeiten",  // de
      "Saisons",  // fr
      "Estaciones",  // es
      "四季",  // zh
      "Stagioni",  // it
      "Roční období",  // cs
      "四季",  // ja
      "사계절"  // ko
    }},
    // 235
    {{
      "Rhine Style",  // en
      "Рейнский стиль",  // ru
      "Rheinisches Bild",  // de
      "Style rhénan",  // fr
      "Estilo renano",  // es
      "莱茵风格",  // zh
      "Stile renano",  // it
      "Rýnský styl",  // cs
      "ライン風",  // ja
      "라인 스타일"  // ko
    }},
    // 236
    {{
      "Medieval-2",  // en
      "Средневековые-2",  // ru
      "Mittelalterlich-2",  // de
      "Médiévales-2",  // fr
      "Medievales-2",  // es
      "中世纪-2",  // zh
      "Medievali-2",  // it
      "Středověké-2",  // cs
      "中世-2",  // ja
      "중세-2"  // ko
    }},
    // 237
    {{
      "Doods",  // en
      "Дудс",  // ru
      "Doods",  // de
      "Doods",  // fr
      "Doods",  // es
      "杜兹",  // zh
      "Doods",  // it
      "Doods",  // cs
      "ドゥーズ",  // ja
      "두즈"  // ko
    }},
    // 238
    {{
      "Playboy",  // en
      "Плейбой",  // ru
      "Playboy",  // de
      "Playboy",  // fr
      "Playboy",  // es
      "花花公子",  // zh
      "Playboy",  // it
      "Playboy",  // cs
      "プレイボーイ",  // ja
      "플레이보이"  // ko
    }},
    // 239
    {{
      "Epic",  // en
      "Эпические",  // ru
      "Episch",  // de
      "Épiques",  // fr
      "Épicas",  // es
      "史诗",  // zh
      "Epiche",  // it
      "Epické",  // cs
      "エピック",  // ja
      "에픽"  // ko
    }},
    // 240
    {{
      "USSR",  // en
      "СССР",  // ru
      "UdSSR",  // de
      "URSS",  // fr
      "URSS",  // es
      "苏联",  // zh
      "URSS",  // it
      "SSSR",  // cs
      "ソ連",  // ja
      "소련"  // ko
    }},
    // 241
    {{
      "Plastic",  // en
      "Пластиковые",  // ru
      "Plastik",  // de
      "Plastique",  // fr
      "De plástico",  // es
      "塑料",  // zh
      "Di plastica",  // it
      "Plastové",  // cs
      "プラスチック",  // ja
      "플라스틱"  // ko
    }},
    // 242
    {{
      "Skat - German suits",  // en
      "Скат - немецкие масти",  // ru
      "Skat - Deutsches Blatt",  // de
      "Skat - enseignes allemandes",  // fr
      "Skat - palos alemanes",  // es
      "斯卡特 - 德式花色",  // zh
      "Skat - semi tedeschi",  // it
      "Skat - německé barvy",  // cs
      "スカート - ドイツ式スート",  // ja
      "스카트 - 독일식 무늬"  // ko
    }},
    // 243
    {{
      "Skat - Tournament suits",  // en
      "Скат - турнирные масти",  // ru
      "Skat - Turnierbild",  // de
      "Skat - enseignes de tournoi",  // fr
      "Skat - palos de torneo",  // es
      "斯卡特 - 比赛花色",  // zh
      "Skat - semi da torneo",  // it
      "Skat - turnajové barvy",  // cs
      "スカート - トーナメント式スート",  // ja
      "스카트 - 토너먼트 무늬"  // ko
    }},
    // 244
    {{
      "Skat - French suits",  // en
      "Скат - французские масти",  // ru
      "Skat - Französisches Blatt",  // de
      "Skat - enseignes françaises",  // fr
      "Skat - palos franceses",  // es
      "斯卡特 - 法式花色",  // zh
      "Skat - semi francesi",  // it
      "Skat - francouzské barvy",  // cs
      "スカート - フランス式スート",  // ja
      "스카트 - 프랑스식 무늬"  // ko
    }},
    // 245
    {{
      "White palekh",  // en
      "Белый палех",  // ru
      "Weißes Palech",  // de
      "Palekh blanc",  // fr
      "Palej blanco",  // es
      "白色帕列赫",  // zh
      "Palech bianco",  // it
      "Bílý Palech",  // cs
      "白いパレフ",  // ja
      "하얀 팔레흐"  // ko
    }},
    // 246
    {{
      "Diana",  // en
      "Диана",  // ru
      "Diana",  // de
      "Diane",  // fr
      "Diana",  // es
      "戴安娜",  // zh
      "Diana",  // it
      "Diana",  // cs
      "ダイアナ",  // ja
      "다이애나"  // ko
    }},
    // 247
    {{
      "Princely",  // en
      "Княжеские",  // ru
      "Fürstlich",  // de
      "Princières",  // fr
      "Principescas",  // es
      "王公",  // zh
      "Principesche",  // it
      "Knížecí",  // cs
      "王侯",  // ja
      "제후"  // ko
    }},
    // 248
    {{
      "For solitaires",  // en
      "Для пасьянсов",  // ru
      "Für Patiencen",  // de
      "Pour réussites",  // fr
      "Para solitarios",  // es
      "接龙专用",  // zh
      "Per solitari",  // it
      "Pro pasiánsy",  // cs
      "ソリティア用",  // ja
      "솔리테어용"  // ko
    }},
    // 249
    {{
      "Satin",  // en
      "Атласные",  // ru
      "Satin",  // de
      "Satin",  // fr
      "Satén",  // es
      "缎面",  // zh
      "Raso",  // it
      "Saténové",  // cs
      "サテン",  // ja
      "새틴"  // ko
    }},
    // 250
    {{
      "Slavic",  // en
      "Славянские",  // ru
      "Slawisch",  // de
      "Slaves",  // fr
      "Eslavas",  // es
      "斯拉夫",  // zh
      "Slave",  // it
      "Slovanské",  // cs
      "スラブ",  // ja
      "슬라브"  // ko
    }},
    // 251
    {{
      "Maya",  // en
      "Майя",  // ru
      "Maya",  // de
      "Maya",  // fr
      "Maya",  // es
      "玛雅",  // zh
      "Maya",  // it
      "Mayové",  // cs
      "マヤ",  // ja
      "마야"  // ko
    }},
    // 252
    {{
      "Bast",  // en
      "Лубок",  // ru
      "Lubok",  // de
      "Loubok",  // fr
      "Lubok",  // es
      "卢博克版画",  // zh
      "Lubok",  // it
      "Lubok",  // cs
      "ルボーク",  // ja
      "루보크"  // ko
    }},
    // 253
    {{
      "French",  // en
      "Французские",  // ru
      "Französisch",  // de
      "Françaises",  // fr
      "Francesas",  // es
      "法式",  // zh
      "Francesi",  // it
      "Francouzské",  // cs
      "フランス",  // ja
      "프랑스"  // ko
    }},
    // 254
    {{
      "Spanish 1",  // en
      "Испанские 1",  // ru
      "Spanisch 1",  // de
      "Espagnoles 1",  // fr
      "Españolas 1",  // es
      "西班牙 1",  // zh
      "Spagnole 1",  // it
      "Španělské 1",  // cs
      "スペイン 1",  // ja
      "스페인 1"  // ko
    }},
    // 255
    {{
      "Spanish 2",  // en
      "Испанские 2",  // ru
      "Spanisch 2",  // de
      "Espagnoles 2",  // fr
      "Españolas 2",  // es
      "西班牙 2",  // zh
      "Spagnole 2",  // it
      "Španělské 2",  // cs
      "スペイン 2",  // ja
      "스페인 2"  // ko
    }},
    // 256
    {{
      "Spanish 3",  // en
      "Испанские 3",  // ru
      "Spanisch 3",  // de
      "Espagnoles 3",  // fr
      "Españolas 3",  // es
      "西班牙 3",  // zh
      "Spagnole 3",  // it
      "Španělské 3",  // cs
      "スペイン 3",  // ja
      "스페인 3"  // ko
    }},
    // 257
    {{
      "Spanish 4",  // en
      "Испанские 4",  // ru
      "Spanisch 4",  // de
      "Espagnoles 4",  // fr
      "Españolas 4",  // es
      "西班牙 4",  // zh
      "Spagnole 4",  // it
      "Španělské 4",  // cs
      "スペイン 4",  // ja
      "스페인 4"  // ko
    }},
    // 258
    {{
      "Chinese",  // en
      "Китайские",  // ru
      "Chinesisch",  // de
      "Chinoises",  // fr
      "Chinas",  // es
      "中式",  // zh
      "Cinesi",  // it
      "Čínské",  // cs
      "中国",  // ja
      "중국"  // ko
    }},
    // 259
    {{
      "Italian",  // en
      "Итальянские",  // ru
      "Italienisch",  // de
      "Italiennes",  // fr
      "Italianas",  // es
      "意式",  // zh
      "Italiane",  // it
      "Italské",  // cs
      "イタリア",  // ja
      "이탈리아"  // ko
    }},
    // 260
    {{
      "Czech",  // en
      "Чешские",  // ru
      "Tschechisch",  // de
      "Tchèques",  // fr
      "Checas",  // es
      "捷克",  // zh
      "Ceche",  // it
      "České",  // cs
      "チェコ",  // ja
      "체코"  // ko
    }},
    // 261
    {{
      "Animals",  // en
      "Животные",  // ru
      "Tiere",  // de
      "Animaux",  // fr
      "Animales",  // es
      "动物",  // zh
      "Animali",  // it
      "Zvířata",  // cs
      "動物",  // ja
      "동물"  // ko
    }},
    // 262
    {{
      "Flowers",  // en
      "Цветы",  // ru
      "Blumen",  // de
      "Fleurs",  // fr
      "Flores",  // es
      "花卉",  // zh
      "Fiori",  // it
      "Květiny",  // cs
      "花",  // ja
      "꽃"  // ko
    }},
    // 263
    {{
      "Other",  // en
      "Другие",  // ru
      "Sonstige",  // de
      "Autres",  // fr
      "Otros",  // es
      "其他",  // zh
      "Altri",  // it
      "Ostatní",  // cs
      "その他",  // ja
      "기타"  // ko
    }},
    // 264
    {{
      "Russian",  // en
      "Русские",  // ru
      "Russisch",  // de
      "Russes",  // fr
      "Rusos",  // es
      "俄式",  // zh
      "Russi",  // it
      "Ruské",  // cs
      "ロシア",  // ja
      "러시아"  // ko
    }},
    // 265
    {{
      "Places",  // en
      "Места",  // ru
      "Orte",  // de
      "Lieux",  // fr
      "Lugares",  // es
      "名胜",  // zh
      "Luoghi",  // it
      "Místa",  // cs
      "名所",  // ja
      "명소"  // ko
    }},
    // 266
    {{
      "Carpet",  // en
      "Ковёр",  // ru
      "Teppich",  // de
      "Tapis",  // fr
      "Alfombra",  // es
      "地毯",  // zh
      "Tappeto",  // it
      "Koberec",  // cs
      "カーペット",  // ja
      "카펫"  // ko
    }},
    // 267
    {{
      "Cross",  // en
      "Крест",  // ru
      "Kreuz",  // de
      "Croix",  // fr
      "Cruz",  // es
      "十字",  // zh
      "Croce",  // it
      "Kříž",  // cs
      "十字",  // ja
      "십자"  // ko
    }},
    // 268
    {{
      "Chess",  // en
      "Шахматы",  // ru
      "Schach",  // de
      "Échecs",  // fr
      "Ajedrez",  // es
      "国际象棋",  // zh
      "Scacchi",  // it
      "Šachy",  // cs
      "チェス",  // ja
      "체스"  // ko
    }},
    // 269
    {{
      "Diamond",  // en
      "Ромб",  // ru
      "Raute",  // de
      "Losange",  // fr
      "Rombo",  // es
      "菱形",  // zh
      "Rombo",  // it
      "Kosočtverec",  // cs
      "ひし形",  // ja
      "마름모"  // ko
    }},
    // 270
    {{
      "Knightly",  // en
      "Рыцарские",  // ru
      "Ritterlich",  // de
      "Chevaleresques",  // fr
      "Caballerescos",  // es
      "骑士",  // zh
      "Cavallereschi",  // it
      "Rytířské",  // cs
      "騎士",  // ja
      "기사"  // ko
    }},
    // 271
    {{
      "BG",  // en
      "Фон",  // ru
      "Hintergrund",  // de
      "Fond",  // fr
      "Fondo",  // es
      "背景",  // zh
      "Sfondo",  // it
      "Pozadí",  // cs
      "背景",  // ja
      "배경"  // ko
    }},
    // 272
    {{
      "Background",  // en
      "Фон",  // ru
      "Hintergrund",  // de
      "Arrière-plan",  // fr
      "Fondo",  // es
      "背景",  // zh
      "Sfondo",  // it
      "Pozadí",  // cs
      "背景",  // ja
      "배경"  // ko
    }},
    // 273
    {{
      "Sun",  // en
      "Солнце",  // ru
      "Sonne",  // de
      "Soleil",  // fr
      "Sol",  // es
      "太阳",  // zh
      "Sole",  // it
      "Slunce",  // cs
      "太陽",  // ja
      "태양"  // ko
    }},
    // 274
    {{
      "Felt",  // en
      "Сукно",  // ru
      "Filz",  // de
      "Feutre",  // fr
      "Fieltro",  // es
      "毛毡",  // zh
      "Feltro",  // it
      "Plsť",  // cs
      "フェルト",  // ja
      "펠트"  // ko
    }},
    // 275
    {{
      "Gradient",  // en
      "Градиент",  // ru
      "Farbverlauf",  // de
      "Dégradé",  // fr
      "Degradado",  // es
      "渐变",  // zh
      "Gradiente",  // it
      "Přechod",  // cs
      "グラデーション",  // ja
      "그라데이션"  // ko
    }},
    // 276
    {{
      "Cloth",  // en
      "Ткань",  // ru
      "Stoff",  // de
      "Tissu",  // fr
      "Tela",  // es
      "布料",  // zh
      "Tessuto",  // it
      "Látka",  // cs
      "布",  // ja
      "천"  // ko
    }},
    // 277
    {{
      "Carpet",  // en
      "Ковёр",  // ru
      "Teppich",  // de
      "Tapis",  // fr
      "Alfombra",  // es
      "地毯",  // zh
      "Tappeto",  // it
      "Koberec",  // cs
      "カーペット",  // ja
      "카펫"  // ko
    }},
    // 278
    {{
      "Tree",  // en
      "Дерево",  // ru
      "Holz",  // de
      "Bois",  // fr
      "Madera",  // es
      "木纹",  // zh
      "Legno",  // it
      "Dřevo",  // cs
      "木目",  // ja
      "나무"  // ko
    }},
    // 279
    {{
      "Casino",  // en
      "Казино",  // ru
      "Casino",  // de
      "Casino",  // fr
      "Casino",  // es
      "赌场",  // zh
      "Casinò",  // it
      "Kasino",  // cs
      "カジノ",  // ja
      "카지노"  // ko
    }},
    // 280
    {{
      "Pattern",  // en
      "Узор",  // ru
      "Muster",  // de
      "Motif",  // fr
      "Estampado",  // es
      "图案",  // zh
      "Motivo",  // it
      "Vzor",  // cs
      "模様",  // ja
      "무늬"  // ko
    }},
    // 281
    {{
      "Silk",  // en
      "Шёлк",  // ru
      "Seide",  // de
      "Soie",  // fr
      "Seda",  // es
      "丝绸",  // zh
      "Seta",  // it
      "Hedvábí",  // cs
      "シルク",  // ja
      "실크"  // ko
    }},
    // 282
    {{
      "Ornament",  // en
      "Орнамент",  // ru
      "Ornament",  // de
      "Ornement",  // fr
      "Ornamento",  // es
      "纹饰",  // zh
      "Ornamento",  // it
      "Ornament",  // cs
      "装飾模様",  // ja
      "장식 무늬"  // ko
    }},
    // 283
    {{
      "Green",  // en
      "Зелёный",  // ru
      "Grün",  // de
      "Vert",  // fr
      "Verde",  // es
      "绿色",  // zh
      "Verde",  // it
      "Zelená",  // cs
      "緑",  // ja
      "초록색"  // ko
    }},
    // 284
    {{
      "Red",  // en
      "Красный",  // ru
      "Rot",  // de
      "Rouge",  // fr
      "Rojo",  // es
      "红色",  // zh
      "Rosso",  // it
      "Červená",  // cs
      "赤",  // ja
      "빨간색"  // ko
    }},
    // 285
    {{
      "Orang",  // en
      "Оранжевый",  // ru
      "Orange",  // de
      "Orange",  // fr
      "Naranja",  // es
      "橙色",  // zh
      "Arancione",  // it
      "Oranžová",  // cs
      "オレンジ",  // ja
      "주황색"  // ko
    }},
    // 286
    {{
      "Violet",  // en
      "Фиолетовый",  // ru
      "Violett",  // de
      "Violet",  // fr
      "Violeta",  // es
      "紫色",  // zh
      "Viola",  // it
      "Fialová",  // cs
      "紫",  // ja
      "보라색"  // ko
    }},
    // 287
    {{
      "Yellow",  // en
      "Жёлтый",  // ru
      "Gelb",  // de
      "Jaune",  // fr
      "Amarillo",  // es
      "黄色",  // zh
      "Giallo",  // it
      "Žlutá",  // cs
      "黄色",  // ja
      "노란색"  // ko
    }},
    // 288
    {{
      "Light-Blue",  // en
      "Голубой",  // ru
      "Hellblau",  // de
      "Bleu clair",  // fr
      "Azul claro",  // es
      "浅蓝色",  // zh
      "Azzurro",  // it
      "Světle modrá",  // cs
      "水色",  // ja
      "하늘색"  // ko
    }},
    // 289
    {{
      "Dark Blue",  // en
      "Синий",  // ru
      "Dunkelblau",  // de
      "Bleu foncé",  // fr
      "Azul oscuro",  // es
      "深蓝色",  // zh
      "Blu scuro",  // it
      "Tmavě modrá",  // cs
      "紺色",  // ja
      "남색"  // ko
    }},
    // 290
    {{
      "Design",  // en
      "Оформление",  // ru
      "Design",  // de
      "Apparence",  // fr
      "Diseño",  // es
      "外观",  // zh
      "Aspetto",  // it
      "Vzhled",  // cs
      "デザイン",  // ja
      "디자인"  // ko
    }},
    // 291
    {{
      "Main Menu Design",  // en
      "Оформление главного меню",  // ru
      "Design des Hauptmenüs",  // de
      "Apparence du menu principal",  // fr
      "Diseño del menú principal",  // es
      "主菜单外观",  // zh
      "Aspetto del menu principale",  // it
      "Vzhled hlavního menu",  // cs
      "メインメニューのデザイン",  // ja
      "메인 메뉴 디자인"  // ko
    }},
    // 292
    {{
      "Game Table Design",  // en
      "Оформление игрового стола",  // ru
      "Design des Spieltischs",  // de
      "Apparence de la table de jeu",  // fr
      "Diseño de la mesa de juego",  // es
      "牌桌外观",  // zh
      "Aspetto del tavolo da gioco",  // it
      "Vzhled herního stolu",  // cs
      "ゲームテーブルのデザイン",  // ja
      "게임 테이블 디자인"  // ko
    }},
    // 293
    {{
      "Auxiliary Window Design",  // en
      "Оформление вспомогательных окон",  // ru
      "Design der Hilfsfenster",  // de
      "Apparence des fenêtres auxiliaires",  // fr
      "Diseño de las ventanas auxiliares",  // es
      "辅助窗口外观",  // zh
      "Aspetto delle finestre ausiliarie",  // it
      "Vzhled pomocných oken",  // cs
      "補助ウィンドウのデザイン",  // ja
      "보조 창 디자인"  // ko
    }},
    // 294
    {{
      "Customizable",  // en
      "Настраиваемое",  // ru
      "Anpassbar",  // de
      "Personnalisable",  // fr
      "Personalizable",  // es
      "可自定义",  // zh
      "Personalizzabile",  // it
      "Přizpůsobitelný",  // cs
      "カスタマイズ可能",  // ja
      "사용자 지정"  // ko
    }},
    // 295
    {{
      "Purple",  // en
      "Пурпурное",  // ru
      "Purpur",  // de
      "Pourpre",  // fr
      "Púrpura",  // es
      "紫红",  // zh
      "Porpora",  // it
      "Purpurový",  // cs
      "パープル",  // ja
      "퍼플"  // ko
    }},
    // 296
    {{
      "Gray concise",  // en
      "Серое лаконичное",  // ru
      "Grau, schlicht",  // de
      "Gris sobre",  // fr
      "Gris sobrio",  // es
      "灰色简约",  // zh
      "Grigio essenziale",  // it
      "Šedý střídmý",  // cs
      "グレー（シンプル）",  // ja
      "회색 심플"  // ko
    }},
    // 297
    {{
      "Gray aristocratic",  // en
      "Серое аристократичное",  // ru
      "Grau, aristokratisch",  // de
      "Gris aristocratique",  // fr
      "Gris aristocrático",  // es
      "灰色贵族",  // zh
      "Grigio aristocratico",  // it
      "Šedý aristokratický",  // cs
      "グレー（貴族風）",  // ja
      "회색 귀족풍"  // ko
    }},
    // 298
    {{
      "Gray with red ribbons",  // en
      "Серое с красными лентами",  // ru
      "Grau mit roten Bändern",  // de
      "Gris à rubans rouges",  // fr
      "Gris con cintas rojas",  // es
      "灰色红丝带",  // zh
      "Grigio con nastri rossi",  // it
      "Šedý s červenými stuhami",  // cs
      "グレー（赤いリボン）",  // ja
      "회색 빨간 리본"  // ko
    }},
    // 299
    {{
      "Salute",  // en
      "Салют",  // ru
      "Feuerwerk",  // de
      "Feu d'artifice",  // fr
      "Fuegos artificiales",  // es
      "礼花",  // zh
      "Fuochi d'artificio",  // it
      "Ohňostroj",  // cs
      "花火",  // ja
      "불꽃놀이"  // ko
    }},
    // 300
    {{
      "Buttons",  // en
      "Кнопки",  // ru
      "Schaltflächen",  // de
      "Boutons",  // fr
      "Botones",  // es
      "按钮",  // zh
      "Pulsanti",  // it
      "Tlačítka",  // cs
      "ボタン",  // ja
      "버튼"  // ko
    }},
    // 301
    {{
      "Cards",  // en
      "Карты",  // ru
      "Karten",  // de
      "Cartes",  // fr
      "Cartas",  // es
      "纸牌",  // zh
      "Carte",  // it
      "Karty",  // cs
      "カード",  // ja
      "카드"  // ko
    }},
    // 302
    {{
      "Please, wait...",  // en
      "Пожалуйста, подождите...",  // ru
      "Bitte warten...",  // de
      "Veuillez patienter...",  // fr
      "Por favor, espere...",  // es
      "请稍候……",  // zh
      "Attendere, prego...",  // it
      "Čekejte, prosím...",  // cs
      "お待ちください…",  // ja
      "잠시 기다려 주세요..."  // ko
    }},
    // 303
    {{
      "Expectation of connection of other players...",  // en
      "Ожидание подключения других игроков...",  // ru
      "Warten auf die Verbindung anderer Spieler...",  // de
      "En attente de la connexion des autres joueurs...",  // fr
      "Esperando la conexión de otros jugadores...",  // es
      "正在等待其他玩家连接……",  // zh
      "In attesa della connessione di altri giocatori...",  // it
      "Čekání na připojení dalších hráčů...",  // cs
      "他のプレイヤーの接続を待っています…",  // ja
      "다른 플레이어의 접속을 기다리는 중..."  // ko
    }},
    // 304
    {{
      "Expectation of game...",  // en
      "Ожидание игры...",  // ru
      "Warten auf das Spiel...",  // de
      "En attente de la partie...",  // fr
      "Esperando la partida...",  // es
      "正在等待游戏……",  // zh
      "In attesa della partita...",  // it
      "Čekání na hru...",  // cs
      "ゲームを待っています…",  // ja
      "게임을 기다리는 중..."  // ko
    }},
    // 305
    {{
      "The second player was connected...",  // en
      "Второй игрок подключился...",  // ru
      "Der zweite Spieler ist verbunden...",  // de
      "Le deuxième joueur s'est connecté...",  // fr
      "El segundo jugador se ha conectado...",  // es
      "第二位玩家已连接……",  // zh
      "Il secondo giocatore si è connesso...",  // it
      "Druhý hráč se připojil...",  // cs
      "2人目のプレイヤーが接続しました…",  // ja
      "두 번째 플레이어가 접속했습니다..."  // ko
    }},
    // 306
    {{
      "The third player was connected...",  // en
      "Третий игрок подключился...",  // ru
      "Der dritte Spieler ist verbunden...",  // de
      "Le troisième joueur s'est connecté...",  // fr
      "El tercer jugador se ha conectado...",  // es
      "第三位玩家已连接……",  // zh
      "Il terzo giocatore si è connesso...",  // it
      "Třetí hráč se připojil...",  // cs
      "3人目のプレイヤーが接続しました…",  // ja
      "세 번째 플레이어가 접속했습니다..."  // ko
    }},
    // 307
    {{
      "The fourth player was connected...",  // en
      "Четвёртый игрок подключился...",  // ru
      "Der vierte Spieler ist verbunden...",  // de
      "Le quatrième joueur s'est connecté...",  // fr
      "El cuarto jugador se ha conectado...",  // es
      "第四位玩家已连接……",  // zh
      "Il quarto giocatore si è connesso...",  // it
      "Čtvrtý hráč se připojil...",  // cs
      "4人目のプレイヤーが接続しました…",  // ja
      "네 번째 플레이어가 접속했습니다..."  // ko
    }},
    // 308
    {{
      "There are no accessible games",  // en
      "Нет доступных игр",  // ru
      "Keine verfügbaren Spiele",  // de
      "Aucune partie disponible",  // fr
      "No hay partidas disponibles",  // es
      "没有可加入的游戏",  // zh
      "Nessuna partita disponibile",  // it
      "Nejsou k dispozici žádné hry",  // cs
      "参加できるゲームがありません",  // ja
      "참가할 수 있는 게임이 없습니다"  // ko
    }},
    // 309
    {{
      "History of games",  // en
      "История игр",  // ru
      "Spielverlauf",  // de
      "Historique des parties",  // fr
      "Historial de partidas",  // es
      "游戏历史",  // zh
      "Cronologia delle partite",  // it
      "Historie her",  // cs
      "ゲーム履歴",  // ja
      "게임 기록"  // ko
    }},
    // 310
    {{
      "Time",  // en
      "Время",  // ru
      "Uhrzeit",  // de
      "Heure",  // fr
      "Hora",  // es
      "时间",  // zh
      "Ora",  // it
      "Čas",  // cs
      "時刻",  // ja
      "시간"  // ko
    }},
    // 311
    {{
      "Date",  // en
      "Дата",  // ru
      "Datum",  // de
      "Date",  // fr
      "Fecha",  // es
      "日期",  // zh
      "Data",  // it
      "Datum",  // cs
      "日付",  // ja
      "날짜"  // ko
    }},
    // 312
    {{
      "Player",  // en
      "Игрок",  // ru
      "Spieler",  // de
      "Joueur",  // fr
      "Jugador",  // es
      "玩家",  // zh
      "Giocatore",  // it
      "Hráč",  // cs
      "プレイヤー",  // ja
      "플레이어"  // ko
    }},
    // 313
    {{
      "Games",  // en
      "Игры",  // ru
      "Partien",  // de
      "Parties",  // fr
      "Partidas",  // es
      "局数",  // zh
      "Partite",  // it
      "Hry",  // cs
      "ゲーム数",  // ja
      "게임 수"  // ko
    }},
    // 314
    {{
      "Result",  // en
      "Результат",  // ru
      "Ergebnis",  // de
      "Résultat",  // fr
      "Resultado",  // es
      "结果",  // zh
      "Risultato",  // it
      "Výsledek",  // cs
      "結果",  // ja
      "결과"  // ko
    }},
    // 315
    {{
      "Rating",  // en
      "Рейтинг",  // ru
      "Wertung",  // de
      "Classement",  // fr
      "Clasificación",  // es
      "等级分",  // zh
      "Valutazione",  // it
      "Hodnocení",  // cs
      "レーティング",  // ja
      "레이팅"  // ko
    }},
    // 316
    {{
      "Type",  // en
      "Тип",  // ru
      "Typ",  // de
      "Type",  // fr
      "Tipo",  // es
      "类型",  // zh
      "Tipo",  // it
      "Typ",  // cs
      "種類",  // ja
      "유형"  // ko
    }},
    // 317
    {{
      "Current game",  // en
      "Текущий кон",  // ru
      "Aktuelle Partie",  // de
      "Partie en cours",  // fr
      "Partida actual",  // es
      "当前局",  // zh
      "Partita corrente",  // it
      "Aktuální partie",  // cs
      "現在のゲーム",  // ja
      "현재 게임"  // ko
    }},
    // 318
    {{
      "Game",  // en
      "Кон",  // ru
      "Partie",  // de
      "Partie",  // fr
      "Partida",  // es
      "局",  // zh
      "Partita",  // it
      "Partie",  // cs
      "ゲーム",  // ja
      "게임"  // ko
    }},
    // 319
    {{
      "To Begin of Round",  // en
      "Начало Раунда",  // ru
      "Runde beginnen",  // de
      "Commencer la manche",  // fr
      "Empezar la ronda",  // es
      "开始本回合",  // zh
      "Inizia la mano",  // it
      "Začít kolo",  // cs
      "ラウンド開始",  // ja
      "라운드 시작"  // ko
    }},
    // 320
    {{
      "Round:",  // en
      "Раунд:",  // ru
      "Runde:",  // de
      "Manche\u00A0:",  // fr
      "Ronda:",  // es
      "回合：",  // zh
      "Mano:",  // it
      "Kolo:",  // cs
      "ラウンド：",  // ja
      "라운드:"  // ko
    }},
    // 321
    {{
      "Next Round",  // en
      "Следующий Раунд",  // ru
      "Nächste Runde",  // de
      "Manche suivante",  // fr
      "Siguiente ronda",  // es
      "下一回合",  // zh
      "Mano successiva",  // it
      "Další kolo",  // cs
      "次のラウンド",  // ja
      "다음 라운드"  // ko
    }},
    // 322
    {{
      "Points of a current Round",  // en
      "Очки текущего раунда",  // ru
      "Punkte der aktuellen Runde",  // de
      "Points de la manche en cours",  // fr
      "Puntos de la ronda actual",  // es
      "本回合得分",  // zh
      "Punti della mano corrente",  // it
      "Body aktuálního kola",  // cs
      "現在のラウンドの得点",  // ja
      "현재 라운드 점수"  // ko
    }},
    // 323
    {{
      "Numbers",  // en
      "Цифры",  // ru
      "Zahlen",  // de
      "Chiffres",  // fr
      "Números",  // es
      "数字",  // zh
      "Numeri",  // it
      "Čísla",  // cs
      "数字",  // ja
      "숫자"  // ko
    }},
    // 324
    {{
      "Rules",  // en
      "Правила",  // ru
      "Regeln",  // de
      "Règles",  // fr
      "Reglas",  // es
      "规则",  // zh
      "Regole",  // it
      "Pravidla",  // cs
      "ルール",  // ja
      "규칙"  // ko
    }},
    // 325
    {{
      "5 cards",  // en
      "5 карт",  // ru
      "5 Karten",  // de
      "5 cartes",  // fr
      "5 cartas",  // es
      "5张牌",  // zh
      "5 carte",  // it
      "5 karet",  // cs
      "5枚",  // ja
      "5장"  // ko
    }},
    // 326
    {{
      "6 cards",  // en
      "6 карт",  // ru
      "6 Karten",  // de
      "6 cartes",  // fr
      "6 cartas",  // es
      "6张牌",  // zh
      "6 carte",  // it
      "6 karet",  // cs
      "6枚",  // ja
      "6장"  // ko
    }},
    // 327
    {{
      "7 cards",  // en
      "7 карт",  // ru
      "7 Karten",  // de
      "7 cartes",  // fr
      "7 cartas",  // es
      "7张牌",  // zh
      "7 carte",  // it
      "7 karet",  // cs
      "7枚",  // ja
      "7장"  // ko
    }},
    // 328
    {{
      "Carry two cards",  // en
      "Снесите две карты",  // ru
      "Legen Sie zwei Karten in die Crib",  // de
      "Écartez deux cartes pour le crib",  // fr
      "Descarte dos cartas al crib",  // es
      "请弃两张牌到底牌",  // zh
      "Scarta due carte nel crib",  // it
      "Odložte dvě karty do cribu",  // cs
      "クリブに2枚捨ててください",  // ja
      "크립에 카드 두 장을 버리세요"  // ko
    }},
    // 329
    {{
      "Carry one card",  // en
      "Снесите одну карту",  // ru
      "Legen Sie eine Karte in die Crib",  // de
      "Écartez une carte pour le crib",  // fr
      "Descarte una carta al crib",  // es
      "请弃一张牌到底牌",  // zh
      "Scarta una carta nel crib",  // it
      "Odložte jednu kartu do cribu",  // cs
      "クリブに1枚捨ててください",  // ja
      "크립에 카드 한 장을 버리세요"  // ko
    }},
    // 330
    {{
      "Skip",  // en
      "Пропускаю",  // ru
      "Passe",  // de
      "Je passe",  // fr
      "Paso",  // es
      "过",  // zh
      "Passo",  // it
      "Pas",  // cs
      "パス",  // ja
      "패스"  // ko
    }},
    // 331
    {{
      "15",  // en
      "15",  // ru
      "15",  // de
      "15",  // fr
      "15",  // es
      "15",  // zh
      "15",  // it
      "15",  // cs
      "15",  // ja
      "15"  // ko
    }},
    // 332
    {{
      "Pair",  // en
      "Пара",  // ru
      "Paar",  // de
      "Paire",  // fr
      "Pareja",  // es
      "对子",  // zh
      "Coppia",  // it
      "Pár",  // cs
      "ペア",  // ja
      "페어"  // ko
    }},
    // 333
    {{
      "Three",  // en
      "Тройка",  // ru
      "Drilling",  // de
      "Brelan",  // fr
      "Trío",  // es
      "三条",  // zh
      "Tris",  // it
      "Trojice",  // cs
      "スリーカード",  // ja
      "트리플"  // ko
    }},
    // 334
    {{
      "Quarta",  // en
      "Кварта",  // ru
      "Vierling",  // de
      "Carré",  // fr
      "Póker",  // es
      "四条",  // zh
      "Poker",  // it
      "Čtveřice",  // cs
      "フォーカード",  // ja
      "포카드"  // ko
    }},
    // 335
    {{
      "Run",  // en
      "Секвенс",  // ru
      "Sequenz",  // de
      "Suite",  // fr
      "Escalera",  // es
      "顺子",  // zh
      "Scala",  // it
      "Postupka",  // cs
      "ラン",  // ja
      "런"  // ko
    }},
    // 336
    {{
      "Last",  // en
      "Последняя",  // ru
      "Letzte",  // de
      "Dernière",  // fr
      "Última",  // es
      "最后一张",  // zh
      "Ultima",  // it
      "Poslední",  // cs
      "ラスト",  // ja
      "마지막"  // ko
    }},
    // 337
    {{
      "31",  // en
      "31",  // ru
      "31",  // de
      "31",  // fr
      "31",  // es
      "31",  // zh
      "31",  // it
      "31",  // cs
      "31",  // ja
      "31"  // ko
    }},
    // 338
    {{
      "For show",  // en
      "Хваленка",  // ru
      "Für die Hand",  // de
      "Pour la main",  // fr
      "Por la mano",  // es
      "手牌得分",  // zh
      "Per la mano",  // it
      "Za ruku",  // cs
      "手札",  // ja
      "손패"  // ko
    }},
    // 339
    {{
      "For Crib",  // en
      "За Криб",  // ru
      "Für die Crib",  // de
      "Pour le crib",  // fr
      "Por el crib",  // es
      "底牌得分",  // zh
      "Per il crib",  // it
      "Za crib",  // cs
      "クリブ",  // ja
      "크립"  // ko
    }},
    // 340
    {{
      "Total of game",  // en
      "Итог кона",  // ru
      "Ergebnis der Partie",  // de
      "Total de la partie",  // fr
      "Total de la partida",  // es
      "本局总计",  // zh
      "Totale della partita",  // it
      "Výsledek partie",  // cs
      "ゲームの合計",  // ja
      "게임 결과"  // ko
    }},
    // 341
    {{
      "For Jack",  // en
      "За Валет",  // ru
      "Für den Buben",  // de
      "Pour le valet",  // fr
      "Por la jota",  // es
      "J牌得分",  // zh
      "Per il fante",  // it
      "Za kluka",  // cs
      "ジャック",  // ja
      "잭"  // ko
    }},
    // 342
    {{
      "Fifteen:",  // en
      "Пятнадцать:",  // ru
      "Fünfzehn:",  // de
      "Quinze\u00A0:",  // fr
      "Quince:",  // es
      "十五：",  // zh
      "Quindici:",  // it
      "Patnáct:",  // cs
      "フィフティーン：",  // ja
      "피프틴:"  // ko
    }},
    // 343
    {{
      "Pairs 2,3,4:",  // en
      "Пары 2,3,4:",  // ru
      "Paare 2,3,4:",  // de
      "Paires 2,3,4\u00A0:",  // fr
      "Parejas 2,3,4:",  // es
      "对子 2,3,4：",  // zh
      "Coppie 2,3,4:",  // it
      "Páry 2,3,4:",  // cs
      "ペア 2,3,4：",  // ja
      "페어 2,3,4:"  // ko
    }},
    // 344
    {{
      "Runs:",  // en
      "Секвенсы:",  // ru
      "Sequenzen:",  // de
      "Suites\u00A0:",  // fr
      "Escaleras:",  // es
      "顺子：",  // zh
      "Scale:",  // it
      "Postupky:",  // cs
      "ラン：",  // ja
      "런:"  // ko
    }},
    // 345
    {{
      "Flush:",  // en
      "Флеш:",  // ru
      "Flush:",  // de
      "Couleur\u00A0:",  // fr
      "Color:",  // es
      "同花：",  // zh
      "Colore:",  // it
      "Barva:",  // cs
      "フラッシュ：",  // ja
      "플러시:"  // ko
    }},
    // 346
    {{
      "Jack:",  // en
      "Валет:",  // ru
      "Bube:",  // de
      "Valet\u00A0:",  // fr
      "Jota:",  // es
      "J牌：",  // zh
      "Fante:",  // it
      "Kluk:",  // cs
      "ジャック：",  // ja
      "잭:"  // ko
    }},
    // 347
    {{
      "Radio",  // en
      "Радио",  // ru
      "Radio",  // de
      "Radio",  // fr
      "Radio",  // es
      "电台",  // zh
      "Radio",  // it
      "Rádio",  // cs
      "ラジオ",  // ja
      "라디오"  // ko
    }},
    // 348
    {{
      "Mox Internet-Radio",  // en
      "Интернет-радио Mox",  // ru
      "Mox Internetradio",  // de
      "Radio Internet Mox",  // fr
      "Radio por Internet Mox",  // es
      "Mox 网络电台",  // zh
      "Radio Internet Mox",  // it
      "Internetové rádio Mox",  // cs
      "Mox インターネットラジオ",  // ja
      "Mox 인터넷 라디오"  // ko
    }},
    // 349
    {{
      "Can`t find ",  // en
      "Не могу найти ",  // ru
      "Nicht gefunden: ",  // de
      "Introuvable\u00A0: ",  // fr
      "No se encuentra ",  // es
      "找不到 ",  // zh
      "Impossibile trovare ",  // it
      "Nelze najít ",  // cs
      "見つかりません： ",  // ja
      "찾을 수 없음: "  // ko
    }},
    // 350
    {{
      "This statistic is maintained since version 5.2",  // en
      "Эта статистика ведётся с версии 5.2",  // ru
      "Diese Statistik wird seit Version 5.2 geführt",  // de
      "Ces statistiques sont tenues depuis la version 5.2",  // fr
      "Esta estadística se registra desde la versión 5.2",  // es
      "此统计自5.2版起记录",  // zh
      "Questa statistica è registrata dalla versione 5.2",  // it
      "Tato statistika se vede od verze 5.2",  // cs
      "この統計はバージョン5.2から記録されています",  // ja
      "이 통계는 버전 5.2부터 기록됩니다"  // ko
    }},
    // 351
    {{
      "Games played with PC",  // en
      "Сыграно игр с ПК",  // ru
      "Partien gegen den PC",  // de
      "Parties jouées contre l'ordinateur",  // fr
      "Partidas jugadas contra el PC",  // es
      "与电脑对战局数",  // zh
      "Partite giocate contro il PC",  // it
      "Hry odehrané s PC",  // cs
      "PCとの対戦数",  // ja
      "PC와 플레이한 게임 수"  // ko
    }},
    // 352
    {{
      "Cycles played with PC",  // en
      "Сыграно циклов с ПК",  // ru
      "Zyklen gegen den PC",  // de
      "Cycles joués contre l'ordinateur",  // fr
      "Ciclos jugados contra el PC",  // es
      "与电脑对战周期数",  // zh
      "Cicli giocati contro il PC",  // it
      "Cykly odehrané s PC",  // cs
      "PCとの対戦サイクル数",  // ja
      "PC와 플레이한 사이클 수"  // ko
    }},
    // 353
    {{
      "Winning people (game with PC)",  // en
      "Победы людей (игра с ПК)",  // ru
      "Siege der Menschen (Spiel gegen den PC)",  // de
      "Victoires des joueurs (contre l'ordinateur)",  // fr
      "Victorias de las personas (juego contra el PC)",  // es
      "玩家胜局（与电脑对战）",  // zh
      "Vittorie delle persone (gioco contro il PC)",  // it
      "Výhry lidí (hra s PC)",  // cs
      "人間の勝利（PC対戦）",  // ja
      "사람의 승리 (PC 대전)"  // ko
    }},
    // 354
    {{
      "Loss of people (game with PC)",  // en
      "Поражения людей (игра с ПК)",  // ru
      "Niederlagen der Menschen (Spiel gegen den PC)",  // de
      "Défaites des joueurs (contre l'ordinateur)",  // fr
      "Derrotas de las personas (juego contra el PC)",  // es
      "玩家负局（与电脑对战）",  // zh
      "Sconfitte delle persone (gioco contro il PC)",  // it
      "Prohry lidí (hra s PC)",  // cs
      "人間の敗北（PC対戦）",  // ja
      "사람의 패배 (PC 대전)"  // ko
    }},
    // 355
    {{
      "Games played Net",  // en
      "Сыграно игр по сети",  // ru
      "Netzwerkpartien",  // de
      "Parties jouées en réseau",  // fr
      "Partidas jugadas en red",  // es
      "网络对战局数",  // zh
      "Partite giocate in rete",  // it
      "Hry odehrané po síti",  // cs
      "ネットワーク対戦数",  // ja
      "네트워크 게임 수"  // ko
    }},
    // 356
    {{
      "Games played Online",  // en
      "Сыграно игр онлайн",  // ru
      "Online-Partien",  // de
      "Parties jouées en ligne",  // fr
      "Partidas jugadas en línea",  // es
      "在线对战局数",  // zh
      "Partite giocate online",  // it
      "Hry odehrané online",  // cs
      "オンライン対戦数",  // ja
      "온라인 게임 수"  // ko
    }},
    // 357
    {{
      "Dynamic IQ for Windows (percent)",  // en
      "Динамический IQ для Windows (процент)",  // ru
      "Dynamischer IQ für Windows (Prozent)",  // de
      "QI dynamique pour Windows (pourcentage)",  // fr
      "CI dinámico para Windows (porcentaje)",  // es
      "Windows版动态智商（百分比）",  // zh
      "QI dinamico per Windows (percentuale)",  // it
      "Dynamické IQ pro Windows (procenta)",  // cs
      "Windows版ダイナミックIQ（パーセント）",  // ja
      "Windows용 다이내믹 IQ (퍼센트)"  // ko
    }},
    // 358
    {{
      "Games played with PC",  // en
      "Сыграно игр с ПК",  // ru
      "Partien gegen den PC",  // de
      "Parties jouées contre l'ordinateur",  // fr
      "Partidas jugadas contra el PC",  // es
      "与电脑对战局数",  // zh
      "Partite giocate contro il PC",  // it
      "Hry odehrané s PC",  // cs
      "PCとの対戦数",  // ja
      "PC와 플레이한 게임 수"  // ko
    }},
    // 359
    {{
      "Best Windows Player: ",  // en
      "Лучший игрок Windows: ",  // ru
      "Bester Windows-Spieler: ",  // de
      "Meilleur joueur Windows\u00A0: ",  // fr
      "Mejor jugador de Windows: ",  // es
      "最佳Windows玩家： ",  // zh
      "Miglior giocatore Windows: ",  // it
      "Nejlepší hráč Windows: ",  // cs
      "Windows版ベストプレイヤー： ",  // ja
      "최고의 Windows 플레이어: "  // ko
    }},
    // 360
    {{
      "Best Android Player: ",  // en
      "Лучший игрок Android: ",  // ru
      "Bester Android-Spieler: ",  // de
      "Meilleur joueur Android\u00A0: ",  // fr
      "Mejor jugador de Android: ",  // es
      "最佳Android玩家： ",  // zh
      "Miglior giocatore Android: ",  // it
      "Nejlepší hráč Androidu: ",  // cs
      "Android版ベストプレイヤー： ",  // ja
      "최고의 Android 플레이어: "  // ko
    }},
    // 361
    {{
      "The best player of games from under the account: ",  // en
      "Лучший игрок в играх под аккаунтом: ",  // ru
      "Bester Spieler der Kontospiele: ",  // de
      "Meilleur joueur des parties avec compte\u00A0: ",  // fr
      "Mejor jugador de las partidas con cuenta: ",  // es
      "账户对局最佳玩家： ",  // zh
      "Miglior giocatore delle partite con account: ",  // it
      "Nejlepší hráč her pod účtem: ",  // cs
      "アカウント対戦のベストプレイヤー： ",  // ja
      "계정 게임 최고의 플레이어: "  // ko
    }},
    // 362
    {{
      "No",  // en
      "Нет",  // ru
      "Keiner",  // de
      "Aucun",  // fr
      "Ninguno",  // es
      "无",  // zh
      "Nessuno",  // it
      "Nikdo",  // cs
      "なし",  // ja
      "없음"  // ko
    }},
    // 363
    {{
      "Lost connection with the server!",  // en
      "Потеряна связь с сервером!",  // ru
      "Die Verbindung zum Server ist abgebrochen!",  // de
      "Connexion au serveur perdue\u00A0!",  // fr
      "¡Se perdió la conexión con el servidor!",  // es
      "与服务器的连接已断开！",  // zh
      "Connessione al server persa!",  // it
      "Spojení se serverem bylo ztraceno!",  // cs
      "サーバーとの接続が切れました！",  // ja
      "서버와의 연결이 끊어졌습니다!"  // ko
    }},
    // 364
    {{
      "Player",  // en
      "Игрок",  // ru
      "Spieler",  // de
      "Joueur",  // fr
      "Jugador",  // es
      "玩家",  // zh
      "Giocatore",  // it
      "Hráč",  // cs
      "プレイヤー",  // ja
      "플레이어"  // ko
    }},
    // 365
    {{
      "interrupted the game!",  // en
      "прервал игру!",  // ru
      "hat das Spiel abgebrochen!",  // de
      "a interrompu la partie\u00A0!",  // fr
      "ha interrumpido la partida.",  // es
      "中断了游戏！",  // zh
      "ha interrotto la partita!",  // it
      "přerušil hru!",  // cs
      "がゲームを中断しました！",  // ja
      "님이 게임을 중단했습니다!"  // ko
    }},
    // 366
    {{
      "You won!",  // en
      "Вы выиграли!",  // ru
      "Sie haben gewonnen!",  // de
      "Vous avez gagné\u00A0!",  // fr
      "¡Ha ganado!",  // es
      "您赢了！",  // zh
      "Hai vinto!",  // it
      "Vyhráli jste!",  // cs
      "あなたの勝ちです！",  // ja
      "승리했습니다!"  // ko
    }},
    // 367
    {{
      "You lose!",  // en
      "Вы проиграли!",  // ru
      "Sie haben verloren!",  // de
      "Vous avez perdu\u00A0!",  // fr
      "¡Ha perdido!",  // es
      "您输了！",  // zh
      "Hai perso!",  // it
      "Prohráli jste!",  // cs
      "あなたの負けです！",  // ja
      "패배했습니다!"  // ko
    }},
    // 368
    {{
      "Player",  // en
      "Игрок",  // ru
      "Spieler",  // de
      "Joueur",  // fr
      "Jugador",  // es
      "玩家",  // zh
      "Giocatore",  // it
      "Hráč",  // cs
      "プレイヤー",  // ja
      "플레이어"  // ko
    }},
    // 369
    {{
      "time is up!",  // en
      "исчерпал время!",  // ru
      "hat die Zeit überschritten!",  // de
      "a dépassé le temps imparti\u00A0!",  // fr
      "ha agotado su tiempo.",  // es
      "超时了！",  // zh
      "ha esaurito il tempo!",  // it
      "vyčerpal čas!",  // cs
      "の持ち時間が切れました！",  // ja
      "님의 시간이 다 되었습니다!"  // ko
    }},
    // 370
    {{
      "Log in to your account!",  // en
      "Войдите в свой аккаунт!",  // ru
      "Melden Sie sich bei Ihrem Konto an!",  // de
      "Connectez-vous à votre compte\u00A0!",  // fr
      "¡Inicie sesión en su cuenta!",  // es
      "请登录您的账户！",  // zh
      "Accedi al tuo account!",  // it
      "Přihlaste se ke svému účtu!",  // cs
      "アカウントにログインしてください！",  // ja
      "계정에 로그인하세요!"  // ko
    }},
    // 371
    {{
      "Your time is up!",  // en
      "Ваше время истекло!",  // ru
      "Ihre Zeit ist abgelaufen!",  // de
      "Votre temps est écoulé\u00A0!",  // fr
      "¡Se le ha acabado el tiempo!",  // es
      "您的时间到了！",  // zh
      "Il tuo tempo è scaduto!",  // it
      "Váš čas vypršel!",  // cs
      "持ち時間が切れました！",  // ja
      "시간이 다 되었습니다!"  // ko
    }},
    // 372
    {{
      "Take the place of",  // en
      "Занять место",  // ru
      "Platz nehmen",  // de
      "Prendre la place",  // fr
      "Ocupar el asiento",  // es
      "入座",  // zh
      "Prendi posto",  // it
      "Obsadit místo",  // cs
      "着席する",  // ja
      "자리에 앉기"  // ko
    }},
    // 373
    {{
      "Free",  // en
      "Свободно",  // ru
      "Frei",  // de
      "Libre",  // fr
      "Libre",  // es
      "空位",  // zh
      "Libero",  // it
      "Volno",  // cs
      "空席",  // ja
      "빈자리"  // ko
    }},
    // 374
    {{
      "Server connection error!",  // en
      "Ошибка соединения с сервером!",  // ru
      "Fehler bei der Serververbindung!",  // de
      "Erreur de connexion au serveur\u00A0!",  // fr
      "¡Error de conexión con el servidor!",  // es
      "服务器连接错误！",  // zh
      "Errore di connessione al server!",  // it
      "Chyba připojení k serveru!",  // cs
      "サーバー接続エラーです！",  // ja
      "서버 연결 오류입니다!"  // ko
    }},
    // 375
    {{
      "This table is already occupied by a player with your IP!",  // en
      "Этот стол уже занят игроком с вашим IP!",  // ru
      "Dieser Tisch ist bereits von einem Spieler mit Ihrer IP besetzt!",  // de
      "Cette table est déjà occupée par un joueur ayant votre IP\u00A0!",  // fr
      "¡Esta mesa ya está ocupada por un jugador con su IP!",  // es
      "此牌桌已被使用您IP的玩家占用！",  // zh
      "Questo tavolo è già occupato da un giocatore con il tuo IP!",  // it
      "Tento stůl už obsadil hráč s vaší IP adresou!",  // cs
      "このテーブルには、同じIPのプレイヤーがすでに着席しています！",  // ja
      "이 테이블은 이미 같은 IP의 플레이어가 사용 중입니다!"  // ko
    }},
    // 376
    {{
      "Online-Tournament",  // en
      "Онлайн-турнир",  // ru
      "Online-Turnier",  // de
      "Tournoi en ligne",  // fr
      "Torneo en línea",  // es
      "在线锦标赛",  // zh
      "Torneo online",  // it
      "Online turnaj",  // cs
      "オンライントーナメント",  // ja
      "온라인 토너먼트"  // ko
    }},
    // 377
    {{
      "Table",  // en
      "Стол",  // ru
      "Tisch",  // de
      "Table",  // fr
      "Mesa",  // es
      "牌桌",  // zh
      "Tavolo",  // it
      "Stůl",  // cs
      "テーブル",  // ja
      "테이블"  // ko
    }},
    // 378
    {{
      "Log off",  // en
      "Освободить место",  // ru
      "Platz freigeben",  // de
      "Libérer la place",  // fr
      "Dejar el asiento",  // es
      "离座",  // zh
      "Lascia il posto",  // it
      "Uvolnit místo",  // cs
      "退席",  // ja
      "자리 비우기"  // ko
    }},
    // 379
    {{
      "Score",  // en
      "Очки",  // ru
      "Punkte",  // de
      "Points",  // fr
      "Puntos",  // es
      "得分",  // zh
      "Punti",  // it
      "Body",  // cs
      "得点",  // ja
      "점수"  // ko
    }},
    // 380
    {{
      "Rating",  // en
      "Рейтинг",  // ru
      "Wertung",  // de
      "Classement",  // fr
      "Clasificación",  // es
      "等级分",  // zh
      "Valutazione",  // it
      "Hodnocení",  // cs
      "レーティング",  // ja
      "레이팅"  // ko
    }},
    // 381
    {{
      "Games",  // en
      "Игры",  // ru
      "Partien",  // de
      "Parties",  // fr
      "Partidas",  // es
      "局数",  // zh
      "Partite",  // it
      "Hry",  // cs
      "ゲーム数",  // ja
      "게임 수"  // ko
    }},
    // 382
    {{
      "No Options",  // en
      "Нет опций",  // ru
      "Keine Optionen",  // de
      "Aucune option",  // fr
      "Sin opciones",  // es
      "无选项",  // zh
      "Nessuna opzione",  // it
      "Žádná nastavení",  // cs
      "オプションなし",  // ja
      "옵션 없음"  // ko
    }},
}};

}  // namespace ruzaduvo::words::detail
