#include "extras/calendar/calendar_tables.h"

#include <array>

#include "extras/calendar/holiday_entry.h"

namespace ruzaduvo::calendar {
namespace {

using Twelve = std::array<std::string_view, 12>;
using PerLanguage = std::array<Twelve, kCalendarLanguages>;

constexpr PerLanguage kMonths = {{
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"Января", "Февраля", "Марта", "Апреля", "Мая", "Июня", "Июля", "Августа", "Сентября", "Октября", "Ноября",
     "Декабря"},
    {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
     "Dezember"},
    {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre", "Novembre",
     "Décembre"},
    {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre",
     "Diciembre"},
    {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"},
    {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre",
     "Novembre", "Dicembre"},
    {"Leden", "Únor", "Březen", "Duben", "Květen", "Červen", "Červenec", "Srpen", "Září", "Říjen", "Listopad",
     "Prosinec"},
    {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
    {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"},
}};

constexpr PerLanguage kZodiac = {{
    {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn",
     "Aquarius", "Pisces"},
    {"Овен", "Телец", "Близнецы", "Рак", "Лев", "Дева", "Весы", "Скорпион", "Стрелец", "Козерог", "Водолей", "Рыбы"},
    {"Widder", "Stier", "Zwillinge", "Krebs", "Löwe", "Jungfrau", "Waage", "Skorpion", "Schütze", "Steinbock",
     "Wassermann", "Fische"},
    {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge", "Balance", "Scorpion", "Sagittaire", "Capricorne",
     "Verseau", "Poissons"},
    {"Aries", "Tauro", "Géminis", "Cáncer", "Leo", "Virgo", "Libra", "Escorpio", "Sagitario", "Capricornio",
     "Acuario", "Piscis"},
    {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座", "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座",
     "双鱼座"},
    {"Ariete", "Toro", "Gemelli", "Cancro", "Leone", "Vergine", "Bilancia", "Scorpione", "Sagittario", "Capricorno",
     "Acquario", "Pesci"},
    {"Beran", "Býk", "Blíženci", "Rak", "Lev", "Panna", "Váhy", "Štír", "Střelec", "Kozoroh", "Vodnář", "Ryby"},
    {"牡羊座", "牡牛座", "双子座", "蟹座", "獅子座", "乙女座", "天秤座", "蠍座", "射手座", "山羊座", "水瓶座", "魚座"},
    {"양자리", "황소자리", "쌍둥이자리", "게자리", "사자자리", "처녀자리", "천칭자리", "전갈자리", "궁수자리",
     "염소자리", "물병자리", "물고기자리"},
}};

constexpr PerLanguage kYears = {{
    {"Year Of The Rat", "Year Of The Ox", "Year Of The Tiger", "Year Of The Rabbit", "Year Of The Dragon",
     "Year Of The Snake", "Year Of The Horse", "Year Of The Goat", "Year Of The Monkey", "Year Of The Rooster",
     "Year Of The Dog", "Year Of The Pig"},
    {"Год Крысы", "Год Быка", "Год Тигра", "Год Кролика", "Год Дракона", "Год Змеи", "Год Лошади", "Год Козы",
     "Год Обезьяны", "Год Петуха", "Год Собаки", "Год Свиньи"},
    {"Jahr der Ratte", "Jahr des Ochsen", "Jahr des Tigers", "Jahr des Hasen", "Jahr des Drachen",
     "Jahr der Schlange", "Jahr des Pferdes", "Jahr der Ziege", "Jahr des Affen", "Jahr des Hahns",
     "Jahr des Hundes", "Jahr des Schweins"},
    {"Année du Rat", "Année du Bœuf", "Année du Tigre", "Année du Lapin", "Année du Dragon", "Année du Serpent",
     "Année du Cheval", "Année de la Chèvre", "Année du Singe", "Année du Coq", "Année du Chien", "Année du Cochon"},
    {"Año de la Rata", "Año del Buey", "Año del Tigre", "Año del Conejo", "Año del Dragón", "Año de la Serpiente",
     "Año del Caballo", "Año de la Cabra", "Año del Mono", "Año del Gallo", "Año del Perro", "Año del Cerdo"},
    {"鼠年", "牛年", "虎年", "兔年", "龙年", "蛇年", "马年", "羊年", "猴年", "鸡年", "狗年", "猪年"},
    {"Anno del Topo", "Anno del Bue", "Anno della Tigre", "Anno del Coniglio", "Anno del Drago",
     "Anno del Serpente", "Anno del Cavallo", "Anno della Capra", "Anno della Scimmia", "Anno del Gallo",
     "Anno del Cane", "Anno del Maiale"},
    {"Rok krysy", "Rok buvola", "Rok tygra", "Rok králíka", "Rok draka", "Rok hada", "Rok koně", "Rok kozy",
     "Rok opice", "Rok kohouta", "Rok psa", "Rok vepře"},
    {"子年", "丑年", "寅年", "卯年", "辰年", "巳年", "午年", "未年", "申年", "酉年", "戌年", "亥年"},
    {"쥐의 해", "소의 해", "호랑이의 해", "토끼의 해", "용의 해", "뱀의 해", "말의 해", "양의 해", "원숭이의 해",
     "닭의 해", "개의 해", "돼지의 해"},
}};

struct Category {
  std::string_view code;
  std::array<std::string_view, kCalendarLanguages> names;
};

constexpr std::array<Category, 8> kCategories = {{
    {"ENG",
     {"Holiday UK", "Праздник Великобритании", "Feiertag im Vereinigten Königreich", "Fête au Royaume-Uni",
      "Fiesta del Reino Unido", "英国节日", "Festa del Regno Unito", "Svátek Spojeného království",
      "イギリスの祝日", "영국 공휴일"}},
    {"RUS",
     {"Russian Festival", "Российский праздник", "Russischer Feiertag", "Fête russe", "Fiesta rusa", "俄罗斯节日",
      "Festa russa", "Ruský svátek", "ロシアの祝日", "러시아 명절"}},
    {"DEU",
     {"German holiday", "Немецкий праздник", "Deutscher Feiertag", "Fête allemande", "Fiesta alemana", "德国节日",
      "Festa tedesca", "Německý svátek", "ドイツの祝日", "독일 공휴일"}},
    {"FRA",
     {"French holiday", "Французский праздник", "Französischer Feiertag", "Fête française", "Fiesta francesa",
      "法国节日", "Festa francese", "Francouzský svátek", "フランスの祝日", "프랑스 공휴일"}},
    {"ISP",
     {"Spanish holiday", "Испанский праздник", "Spanischer Feiertag", "Fête espagnole", "Fiesta española",
      "西班牙节日", "Festa spagnola", "Španělský svátek", "スペインの祝日", "스페인 공휴일"}},
    {"USA",
     {"Holiday United States", "Праздник США", "Feiertag in den USA", "Fête aux États-Unis",
      "Fiesta de Estados Unidos", "美国节日", "Festa degli Stati Uniti", "Svátek Spojených států",
      "アメリカの祝日", "미국 공휴일"}},
    {"PRA",
     {"The Orthodox holiday", "Православный праздник", "Orthodoxer Feiertag", "Fête orthodoxe", "Fiesta ortodoxa",
      "东正教节日", "Festa ortodossa", "Pravoslavný svátek", "正教会の祭日", "정교회 축일"}},
    {"KAT",
     {"Catholic feast", "Католический праздник", "Katholischer Feiertag", "Fête catholique", "Fiesta católica",
      "天主教节日", "Festa cattolica", "Katolický svátek", "カトリックの祝日", "가톨릭 축일"}},
}};

constexpr std::array<std::string_view, kCalendarLanguages> kAnniversary = {
    "-th anniversary", "-я годовщина", ". Jahrestag", "-e anniversaire", " aniversario",
    " 週年紀念日",     "° anniversario", ". výročí",    "周年",           "주년"};

std::string_view Pick(const PerLanguage& table, int language, int index) {
  if (index < 0 || index >= 12) return {};
  return table[CalendarLanguage(language)][index];
}

}  // namespace

std::string_view MonthName(int language, int month) { return Pick(kMonths, language, month - 1); }

std::string_view ZodiacName(int language, int sign) { return Pick(kZodiac, language, sign); }

std::string_view YearName(int language, int animal) { return Pick(kYears, language, animal); }

std::string_view CategoryName(int language, std::string_view category) {
  for (const Category& known : kCategories)
    if (known.code == category) return known.names[CalendarLanguage(language)];
  return {};
}

std::string_view AnniversarySuffix(int language) { return kAnniversary[CalendarLanguage(language)]; }

}  // namespace ruzaduvo::calendar
