#include "extras/calendar/holiday_table.h"

namespace ruzaduvo::calendar {
namespace {

// Texts: Russian # English # German # French # Spanish # Chinese # Italian #
// Czech # Japanese # Korean #. The Orthodox Easter row stands before the rows
// counted from it, and before the Catholic Easter, which can fall on the
// same day.
constexpr std::array<std::string_view, kHolidayCount> kRows = {
    // Everywhere: no category in the hint.
    "01.01.0000#ALL#R_NEWYEAR#Новый год#New Year#Neujahr#Nouvel An#Año Nuevo#新年#Capodanno#Nový rok#元日#새해#",
    "14.02.0000#ALL#R_LOVE000#День святого Валентина#Saint Valentine`s day#Valentinstag#Saint-Valentin#"
    "Día de San Valentín#情人节#San Valentino#Svátek svatého Valentýna#バレンタインデー#밸런타인데이#",
    "08.03.0000#ALL#R_8MARCH0#Международный женский день#International Women`s day#Internationaler Frauentag#"
    "Journée internationale des femmes#Día Internacional de la Mujer#国际妇女节#Giornata internazionale della donna#"
    "Mezinárodní den žen#国際女性デー#세계 여성의 날#",
    "01.04.0000#ALL#R_1April0#День смеха#April Fools` day#Erster April#Poisson d'avril#Día de las bromas de abril#"
    "愚人节#Pesce d'aprile#Apríl#エイプリルフール#만우절#",
    "01.05.0000#ALL#R_1May000#Праздник Весны и Труда#Spring and Labour day#Tag der Arbeit#Fête du Travail#"
    "Día del Trabajo#劳动节#Festa dei lavoratori#Svátek práce#メーデー#노동절#",
    "01.06.0000#ALL#R_BABY000#Международный день защиты детей#International Children`s day#"
    "Internationaler Kindertag#Journée internationale des enfants#Día Internacional del Niño#国际儿童节#"
    "Giornata internazionale dei bambini#Mezinárodní den dětí#国際子どもの日#국제 어린이날#",
    "13.09.0000#ALL#R_ALLPROG#День программиста#Programmer`s day#Tag des Programmierers#Journée du programmeur#"
    "Día del Programador#程序员节#Giornata del programmatore#Den programátorů#プログラマーの日#프로그래머의 날#",
    "01.10.0000#ALL#R_OLD0000#Международный день пожилых людей#International day of older persons#"
    "Internationaler Tag der älteren Menschen#Journée internationale des personnes âgées#"
    "Día Internacional de las Personas de Edad#国际老年人日#Giornata internazionale delle persone anziane#"
    "Mezinárodní den seniorů#国際高齢者デー#세계 노인의 날#",
    "05.10.0000#ALL#R_TEACHER#День учителя#World Teachers` day#Weltlehrertag#Journée mondiale des enseignants#"
    "Día Mundial de los Docentes#世界教师日#Giornata mondiale degli insegnanti#Světový den učitelů#世界教師デー#"
    "세계 교사의 날#",
    "31.10.0000#ALL#R_HALLO00#Хэллоуин#Halloween#Halloween#Halloween#Halloween#万圣节前夜#Halloween#Halloween#"
    "ハロウィン#핼러윈#",

    // Russia.
    "25.01.0000#RUS#R_KNOWLED#День российского студенчества#Russian students day#Tag der russischen Studenten#"
    "Journée des étudiants russes#Día de los estudiantes rusos#俄罗斯大学生日#Giornata degli studenti russi#"
    "Den ruských studentů#ロシア学生の日#러시아 대학생의 날#",
    "27.01.0000#RUS#R_RUSORDN#День полного освобождения Ленинграда от фашистской блокады#"
    "The day of the full liberation of Leningrad from the siege#"
    "Tag der vollständigen Befreiung Leningrads von der Blockade#"
    "Jour de la libération complète de Leningrad du blocus#Día de la liberación total de Leningrado del bloqueo#"
    "列宁格勒完全解除封锁日#Giorno della liberazione completa di Leningrado dall'assedio#"
    "Den úplného osvobození Leningradu z blokády#レニングラード包囲完全解放の日#레닌그라드 봉쇄 완전 해제의 날#",
    "02.02.0000#RUS#R_RUSORDN#День разгрома советскими войсками немецко-фашистских войск в Сталинградской битве#"
    "The day of the defeat of the German troops in the battle of Stalingrad#"
    "Tag der Zerschlagung der deutschen Truppen in der Schlacht von Stalingrad#"
    "Jour de la défaite des troupes allemandes à la bataille de Stalingrad#"
    "Día de la derrota de las tropas alemanas en la batalla de Stalingrado#斯大林格勒战役胜利日#"
    "Giorno della sconfitta delle truppe tedesche nella battaglia di Stalingrado#"
    "Den porážky německých vojsk v bitvě u Stalingradu#スターリングラード攻防戦勝利の日#스탈린그라드 전투 승리의 날#",
    "08.02.0000#RUS#R_KNOWLED#День российской науки#Russian science day#Tag der russischen Wissenschaft#"
    "Journée de la science russe#Día de la Ciencia Rusa#俄罗斯科学日#Giornata della scienza russa#"
    "Den ruské vědy#ロシア科学の日#러시아 과학의 날#",
    "23.02.0000#RUS#R_RUSZNAN#День защитника Отечества#Defender of the Fatherland day#"
    "Tag des Verteidigers des Vaterlandes#Jour du défenseur de la patrie#Día del Defensor de la Patria#"
    "祖国保卫者日#Giornata del difensore della patria#Den obránců vlasti#祖国防衛者の日#조국 수호자의 날#",
    "12.04.1961#RUS#R_SPACE00#День космонавтики#Cosmonautics day#Tag der Kosmonautik#"
    "Journée de la cosmonautique#Día de la Cosmonáutica#宇航节#Giornata della cosmonautica#Den kosmonautiky#"
    "宇宙飛行士の日#우주 비행의 날#",
    "18.04.1242#RUS#R_RUSGEOR#День победы русских войск в Ледовом побоище#"
    "The day of the victory of the Russian army in the battle on the ice#"
    "Tag des Sieges der russischen Truppen in der Schlacht auf dem Eise#"
    "Jour de la victoire de l'armée russe à la bataille des glaces#"
    "Día de la victoria del ejército ruso en la batalla del Hielo#俄罗斯军队冰湖战役胜利日#"
    "Giorno della vittoria dell'esercito russo nella battaglia del ghiaccio#"
    "Den vítězství ruských vojsk v bitvě na Čudském jezeře#氷上の戦いにおけるロシア軍勝利の日#"
    "얼음 위의 전투 러시아군 승리의 날#",
    "09.05.1945#RUS#R_RUSORDN#День Победы в Великой Отечественной войне#Victory day in Great Patriotic war#"
    "Tag des Sieges im Großen Vaterländischen Krieg#Jour de la Victoire dans la Grande Guerre patriotique#"
    "Día de la Victoria en la Gran Guerra Patria#伟大卫国战争胜利日#"
    "Giorno della Vittoria nella Grande guerra patriottica#Den vítězství ve Velké vlastenecké válce#"
    "大祖国戦争戦勝記念日#대조국전쟁 승리의 날#",
    "24.05.0000#RUS#R_KNOWLED#День славянской письменности и культуры#Day of Slavonic literature and culture#"
    "Tag des slawischen Schrifttums und der Kultur#Journée de l'écriture et de la culture slaves#"
    "Día de la Escritura y la Cultura Eslavas#斯拉夫文字和文化节#Giornata della scrittura e della cultura slava#"
    "Den slovanského písemnictví a kultury#スラヴ文字と文化の日#슬라브 문자와 문화의 날#",
    "12.06.1990#RUS#R_RUSFLAG#День России#Russia day#Tag Russlands#Jour de la Russie#Día de Rusia#俄罗斯日#"
    "Giornata della Russia#Den Ruska#ロシアの日#러시아의 날#",
    "22.06.0000#RU-#R_RUSORDN#День памяти и скорби#Day of remembrance and mourning#"
    "Tag der Erinnerung und Trauer#Journée du souvenir et du deuil#Día del Recuerdo y el Duelo#纪念与哀悼日#"
    "Giornata della memoria e del lutto#Den památky a smutku#追悼と哀悼の日#추모와 애도의 날#",
    "08.07.0000#RUS#R_LOVE000#День семьи, любви и верности#Day of family, love and fidelity#"
    "Tag der Familie, der Liebe und der Treue#Journée de la famille, de l'amour et de la fidélité#"
    "Día de la Familia, el Amor y la Fidelidad#家庭、爱情与忠诚日#"
    "Giornata della famiglia, dell'amore e della fedeltà#Den rodiny, lásky a věrnosti#家族と愛と貞節の日#"
    "가족, 사랑, 정절의 날#",
    "10.07.0000#RUS#R_RUSGEOR#День победы русской армии над шведами в Полтавском сражении#"
    "The day of the victory of the Russian army over the Swedes in the battle of Poltava#"
    "Tag des Sieges der russischen Armee über die Schweden in der Schlacht bei Poltawa#"
    "Jour de la victoire de l'armée russe sur les Suédois à la bataille de Poltava#"
    "Día de la victoria del ejército ruso sobre los suecos en la batalla de Poltava#波尔塔瓦战役俄军胜利日#"
    "Giorno della vittoria dell'esercito russo sugli svedesi nella battaglia di Poltava#"
    "Den vítězství ruské armády nad Švédy v bitvě u Poltavy#ポルタヴァの戦いにおけるロシア軍勝利の日#"
    "폴타바 전투 러시아군 승리의 날#",
    "28.07.0000#RUS#R_CHURCH0#День Крещения Руси#Day of the Baptism of Rus#Tag der Taufe der Rus#"
    "Jour du baptême de la Rus'#Día del Bautismo de la Rus#罗斯受洗日#Giorno del battesimo della Rus'#"
    "Den křtu Rusi#ルーシの洗礼の日#루스 세례의 날#",
    "09.08.0000#RUS#R_RUSGEOR#День первой в российской истории морской победы русского флота у мыса Гангут#"
    "The day of the first naval victory of the Russian fleet at cape Gangut#"
    "Tag des ersten Seesieges der russischen Flotte bei Kap Gangut#"
    "Jour de la première victoire navale de la flotte russe au cap Gangut#"
    "Día de la primera victoria naval de la flota rusa en el cabo Gangut#甘古特海战俄国舰队首次海战胜利日#"
    "Giorno della prima vittoria navale della flotta russa a capo Gangut#"
    "Den prvního námořního vítězství ruského loďstva u mysu Gangut#ガングート岬の海戦ロシア艦隊初勝利の日#"
    "강구트곶 해전 러시아 함대 첫 승리의 날#",
    "22.08.0000#RUS#R_RUSFLAG#День Государственного флага Российской Федерации#"
    "Day of the State flag of the Russian Federation#Tag der Staatsflagge der Russischen Föderation#"
    "Jour du drapeau national de la Fédération de Russie#Día de la Bandera Estatal de la Federación de Rusia#"
    "俄罗斯联邦国旗日#Giornata della bandiera nazionale della Federazione Russa#Den státní vlajky Ruské federace#"
    "ロシア連邦国旗の日#러시아 연방 국기의 날#",
    "23.08.0000#RUS#R_RUSORDN#День разгрома советскими войсками немецко-фашистских войск в Курской битве#"
    "The day of the defeat of the German troops in the battle of Kursk#"
    "Tag der Zerschlagung der deutschen Truppen in der Schlacht am Kursker Bogen#"
    "Jour de la défaite des troupes allemandes à la bataille de Koursk#"
    "Día de la derrota de las tropas alemanas en la batalla de Kursk#库尔斯克战役胜利日#"
    "Giorno della sconfitta delle truppe tedesche nella battaglia di Kursk#"
    "Den porážky německých vojsk v bitvě u Kurska#クルスクの戦い勝利の日#쿠르스크 전투 승리의 날#",
    "01.09.0000#RUS#R_KNOWLED#День знаний#Day of knowledge#Tag des Wissens#Journée du savoir#"
    "Día del Conocimiento#知识日#Giornata della conoscenza#Den vědění#知識の日#지식의 날#",
    "08.09.0000#RUS#R_RUSGEOR#День Бородинского сражения#The day of the battle of Borodino#"
    "Tag der Schlacht von Borodino#Jour de la bataille de Borodino#Día de la batalla de Borodinó#"
    "博罗季诺战役纪念日#Giorno della battaglia di Borodino#Den bitvy u Borodina#ボロジノの戦いの日#"
    "보로디노 전투의 날#",
    "11.09.0000#RUS#R_RUSGEOR#День победы русской эскадры над турецкой эскадрой у мыса Тендра#"
    "The day of the victory of the Russian squadron over the Turkish squadron at cape Tendra#"
    "Tag des Sieges des russischen Geschwaders über das türkische Geschwader bei Kap Tendra#"
    "Jour de la victoire de l'escadre russe sur l'escadre turque au cap Tendra#"
    "Día de la victoria de la escuadra rusa sobre la escuadra turca en el cabo Tendra#坦德拉角海战胜利日#"
    "Giorno della vittoria della squadra russa sulla squadra turca a capo Tendra#"
    "Den vítězství ruské eskadry nad tureckou eskadrou u mysu Tendra#テンドラ岬の海戦勝利の日#"
    "텐드라곶 해전 승리의 날#",
    "21.09.0000#RUS#R_RUSGEOR#День победы русских полков в Куликовской битве#"
    "The day of the victory of the Russian regiments in the battle of Kulikovo#"
    "Tag des Sieges der russischen Regimenter in der Schlacht auf dem Kulikowo-Feld#"
    "Jour de la victoire des régiments russes à la bataille de Koulikovo#"
    "Día de la victoria de los regimientos rusos en la batalla de Kulikovo#库利科沃战役胜利日#"
    "Giorno della vittoria dei reggimenti russi nella battaglia di Kulikovo#"
    "Den vítězství ruských pluků v bitvě na Kulikově poli#クリコヴォの戦い勝利の日#쿨리코보 전투 승리의 날#",
    "04.11.1612#RUS#R_RUSZNAN#День народного единства#National unity day#Tag der Einheit des Volkes#"
    "Jour de l'unité nationale#Día de la Unidad Nacional#民族团结日#Giornata dell'unità nazionale#"
    "Den národní jednoty#国民団結の日#국민 통합의 날#",
    "07.11.0000#RUS#R_RUSZNAN#День проведения военного парада на Красной площади в 1941 году#"
    "The day of the military parade on Red Square in 1941#Tag der Militärparade auf dem Roten Platz 1941#"
    "Jour du défilé militaire sur la place Rouge en 1941#Día del desfile militar en la Plaza Roja en 1941#"
    "1941年红场阅兵纪念日#Giorno della parata militare sulla Piazza Rossa nel 1941#"
    "Den vojenské přehlídky na Rudém náměstí v roce 1941#1941年赤の広場軍事パレードの日#"
    "1941년 붉은 광장 군사 퍼레이드의 날#",
    "01.12.0000#RUS#R_RUSGEOR#День победы русской эскадры над турецкой эскадрой у мыса Синоп#"
    "The day of the victory of the Russian squadron over the Turkish squadron at cape Sinop#"
    "Tag des Sieges des russischen Geschwaders über das türkische Geschwader bei Sinope#"
    "Jour de la victoire de l'escadre russe sur l'escadre turque à Sinope#"
    "Día de la victoria de la escuadra rusa sobre la escuadra turca en Sinope#锡诺普海战胜利日#"
    "Giorno della vittoria della squadra russa sulla squadra turca a Sinope#"
    "Den vítězství ruské eskadry nad tureckou eskadrou u Sinopu#シノープの海戦勝利の日#시노프 해전 승리의 날#",
    "03.12.0000#RUS#R_WAR0000#День Неизвестного Солдата#Day of the unknown soldier#"
    "Tag des unbekannten Soldaten#Journée du soldat inconnu#Día del Soldado Desconocido#无名烈士纪念日#"
    "Giornata del milite ignoto#Den neznámého vojína#無名戦士の日#무명용사의 날#",
    "05.12.0000#RUS#R_RUSORDN#"
    "День начала контрнаступления советских войск против немецко-фашистских войск в битве под Москвой#"
    "The day of the Soviet counteroffensive in the battle of Moscow#"
    "Tag des Beginns der sowjetischen Gegenoffensive in der Schlacht um Moskau#"
    "Jour du début de la contre-offensive soviétique à la bataille de Moscou#"
    "Día del inicio de la contraofensiva soviética en la batalla de Moscú#莫斯科保卫战反攻纪念日#"
    "Giorno dell'inizio della controffensiva sovietica nella battaglia di Mosca#"
    "Den zahájení sovětské protiofenzívy v bitvě u Moskvy#モスクワの戦い反攻開始の日#모스크바 전투 반격 개시의 날#",
    "09.12.0000#RUS#R_RUSORDN#День Героев Отечества#Heroes of the Fatherland day#"
    "Tag der Helden des Vaterlandes#Jour des héros de la patrie#Día de los Héroes de la Patria#祖国英雄日#"
    "Giornata degli eroi della patria#Den hrdinů vlasti#祖国英雄の日#조국 영웅의 날#",
    "12.12.0000#RUS#R_RUSFLAG#День Конституции Российской Федерации#Constitution day of the Russian Federation#"
    "Tag der Verfassung der Russischen Föderation#Jour de la Constitution de la Fédération de Russie#"
    "Día de la Constitución de la Federación de Rusia#俄罗斯联邦宪法日#"
    "Giornata della Costituzione della Federazione Russa#Den ústavy Ruské federace#ロシア連邦憲法記念日#"
    "러시아 연방 헌법의 날#",
    "24.12.0000#RUS#R_RUSGEOR#День взятия турецкой крепости Измаил русскими войсками под командованием "
    "А. В. Суворова#The day of the capture of the Turkish fortress Izmail by the Russian troops under A. V. Suvorov#"
    "Tag der Einnahme der türkischen Festung Ismail durch die russischen Truppen unter A. W. Suworow#"
    "Jour de la prise de la forteresse turque d'Izmaïl par les troupes russes de A. V. Souvorov#"
    "Día de la toma de la fortaleza turca de Izmaíl por las tropas rusas de A. V. Suvórov#"
    "苏沃洛夫率俄军攻克土耳其伊兹梅尔要塞纪念日#"
    "Giorno della presa della fortezza turca di Izmail da parte delle truppe russe di A. V. Suvorov#"
    "Den dobytí turecké pevnosti Izmail ruskými vojsky pod velením A. V. Suvorova#"
    "スヴォーロフ率いるロシア軍によるイズマイール要塞攻略の日#수보로프의 러시아군 이즈마일 요새 점령의 날#",

    // The Orthodox Church (fixed feasts on the Gregorian calendar).
    "07.01.0000#PRA#R_ROGDEST#Рождество Христово#Christmas#Weihnachten#Noël#Navidad#圣诞节#Natale#Vánoce#"
    "主の降誕祭#성탄절#",
    "14.01.0000#PRA#R_CHURCH0#Обрезание Господне#The circumcision of the Lord#Beschneidung des Herrn#"
    "Circoncision du Seigneur#Circuncisión del Señor#主受割礼节#Circoncisione del Signore#Obřezání Páně#"
    "主の割礼祭#주님 할례 축일#",
    "19.01.0000#PRA#R_EPIPHAN#Крещение Господне#The baptism of the Lord#Taufe des Herrn#Baptême du Seigneur#"
    "Bautismo del Señor#主领洗节#Battesimo del Signore#Křest Páně#主の洗礼祭#주님 세례 축일#",
    "15.02.0000#PRA#R_CHURCH0#Сретение Господне#The meeting of the Lord#Darstellung des Herrn#"
    "Présentation du Seigneur au Temple#Presentación del Señor#主进堂节#Presentazione del Signore#"
    "Uvedení Páně do chrámu#主の迎接祭#주님 봉헌 축일#",
    "07.04.0000#PRA#R_MOTHER0#Благовещение Пресвятой Богородицы#The Annunciation#Mariä Verkündigung#"
    "Annonciation#Anunciación#圣母领报节#Annunciazione#Zvěstování Přesvaté Bohorodici#生神女福音祭#"
    "성모 영보 축일#",
    "07.07.0000#PRA#R_CHURCH0#Рождество Иоанна Предтечи#The nativity of John the Baptist#"
    "Geburt Johannes des Täufers#Nativité de saint Jean-Baptiste#Natividad de San Juan Bautista#施洗约翰诞辰#"
    "Natività di san Giovanni Battista#Narození svatého Jana Křtitele#前駆授洗イオアンの誕生祭#"
    "세례자 요한 탄생 축일#",
    "12.07.0000#PRA#R_SAINTS0#День святых апостолов Петра и Павла#Saints Peter and Paul day#"
    "Fest der Apostel Petrus und Paulus#Fête des saints Pierre et Paul#Festividad de San Pedro y San Pablo#"
    "圣彼得和圣保罗节#Festa dei santi Pietro e Paolo#Svátek svatých Petra a Pavla#聖使徒ペトルとパウェルの祭日#"
    "성 베드로와 성 바오로 축일#",
    "19.08.0000#PRA#R_CHURCH0#Преображение Господне#The Transfiguration#Verklärung des Herrn#"
    "Transfiguration#Transfiguración del Señor#主显圣容节#Trasfigurazione del Signore#Proměnění Páně#"
    "主の顕栄祭#주님의 거룩한 변모 축일#",
    "28.08.0000#PRA#R_MOTHER0#Успение Пресвятой Богородицы#The Dormition of the Mother of God#"
    "Entschlafung der Gottesmutter#Dormition de la Mère de Dieu#Dormición de la Madre de Dios#圣母安息节#"
    "Dormizione della Madre di Dio#Zesnutí Přesvaté Bohorodice#生神女就寝祭#성모 안식 축일#",
    "11.09.0000#PRA#R_CHURCH0#Усекновение главы Иоанна Предтечи#The beheading of John the Baptist#"
    "Enthauptung Johannes des Täufers#Décollation de saint Jean-Baptiste#Degollación de San Juan Bautista#"
    "施洗约翰被斩首纪念日#Decollazione di san Giovanni Battista#Stětí svatého Jana Křtitele#"
    "前駆授洗イオアンの斬首祭#세례자 요한 참수 기념일#",
    "21.09.0000#PRA#R_MOTHER0#Рождество Пресвятой Богородицы#The nativity of the Mother of God#"
    "Geburt der Gottesmutter#Nativité de la Mère de Dieu#Natividad de la Madre de Dios#圣母诞辰节#"
    "Natività della Madre di Dio#Narození Přesvaté Bohorodice#生神女誕生祭#성모 탄생 축일#",
    "27.09.0000#PRA#R_PRAKRES#Воздвижение Креста Господня#The exaltation of the Holy Cross#Kreuzerhöhung#"
    "Exaltation de la Sainte Croix#Exaltación de la Santa Cruz#举荣圣架节#Esaltazione della Santa Croce#"
    "Povýšení svatého Kříže#十字架挙栄祭#성 십자가 현양 축일#",
    "14.10.0000#PRA#R_MOTHER0#Покров Пресвятой Богородицы#The protection of the Mother of God#"
    "Mariä Schutz und Fürbitte#Protection de la Mère de Dieu#Protección de la Madre de Dios#圣母帡幪节#"
    "Protezione della Madre di Dio#Ochrana Přesvaté Bohorodice#生神女庇護祭#성모 보호 축일#",
    "04.12.0000#PRA#R_MOTHER0#Введение во храм Пресвятой Богородицы#The presentation of the Mother of God#"
    "Einführung der Gottesmutter in den Tempel#Présentation de la Mère de Dieu au Temple#"
    "Presentación de la Madre de Dios en el Templo#圣母进堂节#Presentazione della Madre di Dio al Tempio#"
    "Uvedení Přesvaté Bohorodice do chrámu#生神女進堂祭#성모 입당 축일#",
    // Counted from the Orthodox Easter.
    "pasha.p000#PRA#R_PASHA00#Пасха#Easter#Ostern#Pâques#Pascua#复活节#Pasqua#Velikonoce#復活祭#부활절#",
    "pasha.p-07#PRA#R_PRAKRES#Вход Господень в Иерусалим#The entry into Jerusalem#"
    "Einzug des Herrn in Jerusalem#Entrée du Seigneur à Jérusalem#Entrada del Señor en Jerusalén#主进圣城节#"
    "Ingresso del Signore a Gerusalemme#Vjezd Páně do Jeruzaléma#主の聖城入城祭#주님 예루살렘 입성 축일#",
    "pasha.p+39#PRA#R_PRAKRES#Вознесение Господне#The Ascension#Christi Himmelfahrt#Ascension du Seigneur#"
    "Ascensión del Señor#耶稣升天节#Ascensione del Signore#Nanebevstoupení Páně#主の昇天祭#주님 승천 축일#",
    "pasha.p+49#PRA#R_PRAKRES#День Святой Троицы#Trinity day#Dreifaltigkeitsfest#Fête de la Sainte Trinité#"
    "Fiesta de la Santísima Trinidad#圣三一节#Festa della Santissima Trinità#Svátek Nejsvětější Trojice#"
    "聖三者祭#성삼위 축일#",

    // The Catholic Church.
    "06.01.0000#KAT#R_EPIPHAN#Богоявление#Epiphany#Heilige Drei Könige#Épiphanie#Epifanía del Señor#主显节#"
    "Epifania#Slavnost Zjevení Páně#公現祭#주님 공현 대축일#",
    "25.03.0000#KAT#R_MOTHER0#Благовещение#The Annunciation#Verkündigung des Herrn#Annonciation#"
    "Anunciación del Señor#圣母领报节#Annunciazione del Signore#Zvěstování Páně#神のお告げ#"
    "주님 탄생 예고 대축일#",
    "pasha.k000#KAT#R_PASHA00#Пасха#Easter#Ostern#Pâques#Pascua#复活节#Pasqua#Velikonoce#復活祭#부활절#",
    "15.08.0000#KAT#R_MOTHER0#Успение Девы Марии#The Assumption of Mary#Mariä Himmelfahrt#Assomption#"
    "Asunción de la Virgen#圣母升天节#Assunzione di Maria#Nanebevzetí Panny Marie#聖母の被昇天#"
    "성모 승천 대축일#",
    "01.11.0000#KAT#R_SAINTS0#День всех святых#All Saints` day#Allerheiligen#Toussaint#Día de Todos los Santos#"
    "诸圣节#Ognissanti#Slavnost Všech svatých#諸聖人の日#모든 성인 대축일#",
    "02.11.0000#KAT#R_KATKRES#День поминовения усопших#All Souls` day#Allerseelen#Jour des défunts#"
    "Día de los Fieles Difuntos#追思已亡节#Commemorazione dei defunti#Památka zesnulých#死者の日#위령의 날#",
    "08.12.0000#KAT#R_MOTHER0#Непорочное зачатие Девы Марии#The Immaculate Conception#Mariä Empfängnis#"
    "Immaculée Conception#Inmaculada Concepción#圣母无染原罪节#Immacolata Concezione#"
    "Neposkvrněné početí Panny Marie#無原罪の聖マリアの祭日#원죄 없이 잉태되신 성모 마리아 대축일#",
    "25.12.0000#KAT#R_ROGDEST#Рождество Христово#Christmas#Weihnachten#Noël#Navidad#圣诞节#Natale#Vánoce#"
    "クリスマス#성탄절#",

    // The United States.
    "****3.2.01#USA#R_USAFLAG#День Мартина Лютера Кинга#Martin Luther King day#Martin-Luther-King-Tag#"
    "Journée de Martin Luther King#Día de Martin Luther King#马丁·路德·金纪念日#Giorno di Martin Luther King#"
    "Den Martina Luthera Kinga#キング牧師記念日#마틴 루터 킹의 날#",
    "14.06.0000#USA#R_USAFLAG#День флага США#Flag day#Flaggentag der USA#Jour du drapeau américain#"
    "Día de la Bandera de Estados Unidos#美国国旗日#Giorno della bandiera americana#Den vlajky USA#"
    "アメリカ国旗制定記念日#미국 국기의 날#",
    "04.07.1776#USA#R_USA4JUL#День независимости США#Independence day#Unabhängigkeitstag der USA#"
    "Fête de l'indépendance américaine#Día de la Independencia de Estados Unidos#美国独立日#"
    "Giorno dell'indipendenza americana#Den nezávislosti USA#アメリカ独立記念日#미국 독립 기념일#",
    "11.09.0000#USA#R_USAPATR#День патриота#Patriot day#Tag der Patrioten#Journée des patriotes#"
    "Día del Patriota#爱国者日#Giornata dei patrioti#Den patriotů#愛国者の日#애국자의 날#",
    "17.09.1787#USA#R_USAFLAG#День Конституции США#Constitution day#Verfassungstag der USA#"
    "Jour de la Constitution américaine#Día de la Constitución de Estados Unidos#美国宪法日#"
    "Giornata della Costituzione americana#Den ústavy USA#アメリカ合衆国憲法記念日#미국 헌법의 날#",
    "11.11.0000#USA#R_USAPATR#День ветеранов#Veterans day#Veteranentag#Journée des anciens combattants#"
    "Día de los Veteranos#退伍军人节#Giornata dei veterani#Den veteránů#退役軍人の日#재향군인의 날#",
    "****4.5.11#USA#R_USABLAG#День благодарения#Thanksgiving#Erntedankfest#Action de grâce#"
    "Día de Acción de Gracias#感恩节#Giorno del Ringraziamento#Den díkůvzdání#感謝祭#추수감사절#",
    "07.12.0000#USA#R_WAR0000#День памяти Пёрл-Харбора#Pearl Harbor remembrance day#Pearl-Harbor-Gedenktag#"
    "Journée du souvenir de Pearl Harbor#Día del Recuerdo de Pearl Harbor#珍珠港纪念日#"
    "Giornata del ricordo di Pearl Harbor#Den památky Pearl Harboru#真珠湾攻撃記念日#진주만 추모일#",

    // France.
    "21.06.0000#FRA#R_FRAMUS0#Праздник музыки#Music day#Fest der Musik#Fête de la musique#Fiesta de la Música#"
    "音乐节#Festa della musica#Svátek hudby#音楽の日#음악 축제#",
    "14.07.1789#FRA#R_FRAFLAG#День взятия Бастилии#Bastille day#Tag des Sturms auf die Bastille#"
    "Fête nationale française#Día de la Toma de la Bastilla#巴士底日#Presa della Bastiglia#Den dobytí Bastily#"
    "フランス革命記念日#바스티유의 날#",
    "11.11.0000#FRA#R_WAR0000#День перемирия#Armistice day#Waffenstillstandstag#Armistice de 1918#"
    "Día del Armisticio#停战纪念日#Giorno dell'armistizio#Den příměří#休戦記念日#휴전 기념일#",

    // Spain.
    "25.07.0000#ISP#R_SAINTS0#День святого Иакова#Saint James` day#Jakobstag#Fête de saint Jacques#"
    "Día de Santiago Apóstol#圣雅各伯节#Festa di san Giacomo#Svátek svatého Jakuba#聖ヤコブの日#성 야고보 축일#",
    "12.10.0000#ISP#R_ISPFLAG#Национальный праздник Испании#National day of Spain#Spanischer Nationalfeiertag#"
    "Fête nationale espagnole#Fiesta Nacional de España#西班牙国庆日#Festa nazionale spagnola#"
    "Španělský národní svátek#スペインのナショナルデー#스페인 국경일#",
    "06.12.0000#ISP#R_ISPFLAG#День Конституции Испании#Constitution day in Spain#Tag der spanischen Verfassung#"
    "Jour de la Constitution espagnole#Día de la Constitución Española#西班牙宪法日#"
    "Giornata della Costituzione spagnola#Den španělské ústavy#スペイン憲法記念日#스페인 헌법의 날#",

    // The United Kingdom.
    "23.04.0000#ENG#R_ENGFLAG#День святого Георгия#Saint George`s day#Georgstag#Fête de saint Georges#"
    "Día de San Jorge#圣乔治节#Festa di san Giorgio#Svátek svatého Jiří#聖ジョージの日#성 조지의 날#",
    "05.11.0000#ENG#R_ENGFLAG#Ночь Гая Фокса#Guy Fawkes night#Guy-Fawkes-Nacht#Nuit de Guy Fawkes#"
    "Noche de Guy Fawkes#盖伊·福克斯之夜#Notte di Guy Fawkes#Noc Guye Fawkese#ガイ・フォークス・ナイト#"
    "가이 포크스의 밤#",

    // Germany.
    "03.10.1990#DEU#R_DEUFLAG#День германского единства#German unity day#Tag der Deutschen Einheit#"
    "Jour de l'unité allemande#Día de la Unidad Alemana#德国统一日#Giorno dell'unità tedesca#"
    "Den německé jednoty#ドイツ統一の日#독일 통일의 날#",
};

}  // namespace

const std::array<std::string_view, kHolidayCount>& HolidayTable() { return kRows; }

}  // namespace ruzaduvo::calendar
