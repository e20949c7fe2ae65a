// The card names and the pieces of a show's count as spoken in the ten
// languages.
#include "voices.h"

#include "words/show_cadence.h"

namespace ruzaduvo::assets {
namespace {

const QStringList kSuitCodes = {"Ch", "Bu", "Kr", "Pi"};  // hearts, diamonds, clubs, spades
const QStringList kRankCodes = {"02", "03", "04", "05", "06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
const QStringList kJokerCodes = {"XJBl", "XJRd", "XJBk"};

struct Language {
  const char* code;
  const char* voice;
  QStringList ranks;  // two .. ten, jack, queen, king, ace
  QStringList suits;  // hearts, diamonds, clubs, spades
  QString pattern;    // %1 rank, %2 suit
  QString joker;
};

QString U(const char* text) { return QString::fromUtf8(text); }

QList<Language> Languages() {
  return {
      {"Eng", "en",
       {"Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King", "Ace"},
       {"Hearts", "Diamonds", "Clubs", "Spades"},
       "%1 of %2",
       "Joker"},
      {"Rus", "ru",
       U("двойка,тройка,четвёрка,пятёрка,шестёрка,семёрка,восьмёрка,девятка,десятка,валет,дама,король,туз").split(','),
       U("червей,бубен,треф,пик").split(','),
       "%1 %2",
       U("Джокер")},
      {"Deu", "de",
       U("Zwei,Drei,Vier,Fünf,Sechs,Sieben,Acht,Neun,Zehn,Bube,Dame,König,Ass").split(','),
       U("Herz,Karo,Kreuz,Pik").split(','),
       "%2 %1",
       "Joker"},
      {"Fra", "fr",
       U("deux,trois,quatre,cinq,six,sept,huit,neuf,dix,valet,dame,roi,as").split(','),
       U("cœur,carreau,trèfle,pique").split(','),
       "%1 de %2",
       "Joker"},
      {"Spa", "es",
       U("dos,tres,cuatro,cinco,seis,siete,ocho,nueve,diez,jota,reina,rey,as").split(','),
       U("corazones,diamantes,tréboles,picas").split(','),
       "%1 de %2",
       U("Comodín")},
      {"Chi", "cmn",
       U("二,三,四,五,六,七,八,九,十,杰克,皇后,国王,尖").split(','),
       U("红心,方块,梅花,黑桃").split(','),
       "%2%1",
       U("鬼牌")},
      {"Ita", "it",
       U("due,tre,quattro,cinque,sei,sette,otto,nove,dieci,fante,donna,re,asso").split(','),
       U("cuori,quadri,fiori,picche").split(','),
       "%1 di %2",
       "Jolly"},
      {"Cze", "cs", {}, {}, {}, U("Žolík")},
      {"Jap", "ja",
       U("に,さん,よん,ご,ろく,なな,はち,きゅう,じゅう,ジャック,クイーン,キング,エース").split(','),
       U("ハート,ダイヤ,クラブ,スペード").split(','),
       U("%2の%1"),
       U("ジョーカー")},
      {"Kor", "ko",
       U("이,삼,사,오,육,칠,팔,구,십,잭,퀸,킹,에이스").split(','),
       U("하트,다이아몬드,클로버,스페이드").split(','),
       "%2 %1",
       U("조커")},
  };
}

// Czech names agree in gender: "srdcová dvojka", "kárový král", "pikové eso".
QString CzechName(int rank, int suit) {
  const QStringList ranks =
      U("dvojka,trojka,čtyřka,pětka,šestka,sedmička,osmička,devítka,desítka,kluk,dáma,král,eso").split(',');
  const QStringList stems = U("srdcov,károv,křížov,pikov").split(',');
  QString ending = (rank == 9 || rank == 11) ? U("ý") : rank == 12 ? U("é") : U("á");
  return stems[suit] + ending + " " + ranks[rank];
}

}  // namespace

QList<SpokenName> SpokenCardNames() {
  QList<SpokenName> out;
  for (const Language& language : Languages()) {
    for (int rank = 0; rank < 13; ++rank)
      for (int suit = 0; suit < 4; ++suit) {
        QString text = QString(language.code) == "Cze"
                           ? CzechName(rank, suit)
                           : language.pattern.arg(language.ranks[rank], language.suits[suit]);
        out.append({kSuitCodes[suit] + kRankCodes[rank] + "Voice" + language.code, language.voice, text});
      }
    for (const QString& joker : kJokerCodes)
      out.append({joker + "Voice" + language.code, language.voice, language.joker});
  }
  return out;
}

// A count is said briskly, its pieces joined one after another with little
// silence between them.
constexpr int kCountingSpeed = 165;
constexpr double kPieceMarginMs = 25;

QList<SpokenName> SpokenCadencePieces() {
  QList<SpokenName> out;
  const QList<Language> languages = Languages();
  for (int index = 0; index < languages.size(); ++index) {
    const words::Language language = words::Language::FromIndex(index);
    for (const words::CadencePiece& piece : words::CadenceVocabulary(language))
      out.append({QString::fromStdString(words::CadenceResourceName(piece.id, language)), languages[index].voice,
                  QString::fromStdString(piece.text).trimmed(), kCountingSpeed, kPieceMarginMs});
  }
  return out;
}

}  // namespace ruzaduvo::assets
