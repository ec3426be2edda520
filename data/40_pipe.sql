-- Catalog tables of the plastic-pipe wizard and the pipes of the fictional maker «Канвело».
-- Accessories and fastening parts come from a few templates joined with each pipe's size,
-- so names agree across the tables. The scratch tables are TEMP: they do not reach the
-- database file.
CREATE TABLE ТипТруба (ТипИсполнение TEXT, Тип TEXT, Артикул TEXT, Наименование TEXT, Картинка1 TEXT, Картинка2 TEXT);
CREATE TABLE КартинкиТруба (Наименование TEXT, Общая TEXT);
-- Length in metres of one catalog piece: a straight pipe or a coil.
CREATE TABLE ДлинаТруба (Наименование TEXT, Длина REAL);
CREATE TABLE Труба_Аксессуары (Наименование TEXT, АртикулАкс TEXT, НаименованиеАкс TEXT);
-- Fastening parts; Кнопка is the variant number, every part of a variant carries it.
CREATE TABLE Труба_Соединитель (Наименование TEXT, Кнопка INTEGER, КартинкаКнопка TEXT, НаименованиеСоединитель TEXT,
  АртикулСоединитель TEXT);
CREATE INDEX ix_ttr_name ON ТипТруба (Наименование);
CREATE INDEX ix_ktr_name ON КартинкиТруба (Наименование);
CREATE INDEX ix_dtr_name ON ДлинаТруба (Наименование);
CREATE INDEX ix_atr_name ON Труба_Аксессуары (Наименование);
CREATE INDEX ix_str_name ON Труба_Соединитель (Наименование);

-- The pipes. Серия picks the accessory and fastening templates; Д is the outer diameter in
-- mm, Хвост what follows it in the names of the pipe's parts, Код the article core.
CREATE TEMP TABLE труба (Поз INTEGER, ТипИсполнение TEXT, Тип TEXT, Наименование TEXT, Артикул TEXT, Серия TEXT,
  Д INTEGER, Хвост TEXT, Код TEXT, Длина REAL, Картинка TEXT, Описание TEXT);
INSERT INTO труба VALUES
(1, 'Гладкая жёсткая', 'ПВХ', 'Труба гладкая жёсткая ПВХ 16 мм', 'TG-PVC-16', 'жпвх', 16, '', '16', 3,
 '\Pictures\Trube\Products\TG-PVC-16.jpg',
 'Жёсткая гладкая труба из самозатухающего ПВХ, наружный диаметр 16 мм, длина 3 м. Открытая прокладка по стенам и потолкам.'),
(2, 'Гладкая жёсткая', 'ПВХ', 'Труба гладкая жёсткая ПВХ 20 мм', 'TG-PVC-20', 'жпвх', 20, '', '20', 3,
 '\Pictures\Trube\Products\TG-PVC-20.jpg',
 'Жёсткая гладкая труба из самозатухающего ПВХ, наружный диаметр 20 мм, длина 3 м.'),
(3, 'Гладкая жёсткая', 'ПВХ', 'Труба гладкая жёсткая ПВХ 25 мм', 'TG-PVC-25', 'жпвх', 25, '', '25', 3,
 '\Pictures\Trube\Products\TG-PVC-25.jpg',
 'Жёсткая гладкая труба из самозатухающего ПВХ, наружный диаметр 25 мм, длина 3 м.'),
(4, 'Гладкая жёсткая', 'ПВХ', 'Труба гладкая жёсткая ПВХ 32 мм', 'TG-PVC-32', 'жпвх', 32, '', '32', 3,
 NULL, NULL),
(5, 'Гладкая жёсткая', 'Безгалогенная', 'Труба гладкая жёсткая безгалогенная 20 мм', 'TG-HF-20', 'жбг', 20, '', '20', 3,
 '\Pictures\Trube\Products\TG-HF-20.jpg',
 'Жёсткая труба из безгалогенного композита, не выделяет коррозионных газов при горении. Диаметр 20 мм, длина 3 м.'),
(6, 'Гладкая жёсткая', 'Безгалогенная', 'Труба гладкая жёсткая безгалогенная 25 мм', 'TG-HF-25', 'жбг', 25, '', '25', 3,
 '\Pictures\Trube\Products\TG-HF-25.jpg',
 'Жёсткая труба из безгалогенного композита. Диаметр 25 мм, длина 3 м.'),
(7, 'Гофрированная', 'ПВХ', 'Труба гофрированная ПВХ 16 мм с зондом', 'TF-PVC-16', 'гпвх', 16, '', '16', 100,
 '\Pictures\Trube\Products\TF-PVC-16.jpg',
 'Гибкая гофрированная труба из ПВХ с протяжкой, диаметр 16 мм, бухта 100 м.'),
(8, 'Гофрированная', 'ПВХ', 'Труба гофрированная ПВХ 20 мм с зондом', 'TF-PVC-20', 'гпвх', 20, '', '20', 100,
 '\Pictures\Trube\Products\TF-PVC-20.jpg',
 'Гибкая гофрированная труба из ПВХ с протяжкой, диаметр 20 мм, бухта 100 м.'),
(9, 'Гофрированная', 'ПВХ', 'Труба гофрированная ПВХ 25 мм с зондом', 'TF-PVC-25', 'гпвх', 25, '', '25', 50,
 '\Pictures\Trube\Products\TF-PVC-25.jpg',
 'Гибкая гофрированная труба из ПВХ с протяжкой, диаметр 25 мм, бухта 50 м.'),
(10, 'Гофрированная', 'ПНД', 'Труба гофрированная ПНД 20 мм с зондом', 'TF-PND-20', 'гпнд', 20, '', '20', 100,
 '\Pictures\Trube\Products\TF-PND-20.jpg',
 'Гофрированная труба из полиэтилена низкого давления для прокладки в бетоне и на улице, диаметр 20 мм, бухта 100 м.'),
(11, 'Гофрированная', 'ПНД', 'Труба гофрированная ПНД 32 мм серии ''Север''', 'TF-PND-32-N', 'гпнд', 32,
 ' серии ''Север''', '32-N', 25, '\Pictures\Trube\Products\TF-PND-32-N.jpg',
 'Морозостойкая гофрированная труба ПНД серии «Север» для монтажа при температуре до -40 °C, диаметр 32 мм, бухта 25 м.'),
(12, 'Гофрированная', 'ПП', 'Труба гофрированная ПП 20 мм', 'TF-PP-20', 'гпп', 20, '', '20', 100,
 '\Pictures\Trube\Products\TF-PP-20.jpg',
 'Гофрированная труба из полипропилена, не распространяет горение, диаметр 20 мм, бухта 100 м.'),
(13, 'Гофрированная', 'ПП', 'Труба гофрированная ПП 40 мм', 'TF-PP-40', 'гпп', 40, '', '40', 15,
 '\Pictures\Trube\Products\TF-PP-40.jpg', NULL);

INSERT INTO ТипТруба (ТипИсполнение, Тип, Артикул, Наименование, Картинка1, Картинка2)
SELECT ТипИсполнение, Тип, Артикул, Наименование,
  CASE ТипИсполнение WHEN 'Гладкая жёсткая' THEN '\Pictures\Trube\Gladkaya.jpg' ELSE '\Pictures\Trube\Gofra.jpg' END,
  CASE Серия WHEN 'жпвх' THEN '\Pictures\Trube\Gladkaya_PVH.jpg' WHEN 'жбг' THEN '\Pictures\Trube\Gladkaya_HF.jpg'
    WHEN 'гпвх' THEN '\Pictures\Trube\Gofra_PVH.jpg' WHEN 'гпнд' THEN '\Pictures\Trube\Gofra_PND.jpg'
    ELSE '\Pictures\Trube\Gofra_PP.jpg' END
FROM труба ORDER BY Поз;
INSERT INTO ДлинаТруба (Наименование, Длина) SELECT Наименование, Длина FROM труба ORDER BY Поз;
INSERT INTO КартинкиТруба (Наименование, Общая)
SELECT Наименование, Картинка FROM труба WHERE Картинка IS NOT NULL ORDER BY Поз;
INSERT INTO Описание (Наименование, Описание)
SELECT Наименование, Описание FROM труба WHERE Описание IS NOT NULL ORDER BY Поз;

-- Accessories by series; {д} the diameter, {х} the pipe's name tail, {к} the article core.
CREATE TEMP TABLE аксессуар (Серия TEXT, Поз INTEGER, Наименование TEXT, Артикул TEXT, Картинка TEXT, Описание TEXT);
INSERT INTO аксессуар VALUES
('жпвх', 1, 'Муфта труба-труба {д} мм', 'TA-MT-{к}', '\Pictures\Trube\Aks\Mufta.jpg',
 'Соединяет две жёсткие трубы встык. Надвигается до упора без клея.'),
('жпвх', 2, 'Угол поворотный 90° {д} мм', 'TA-U90-{к}', '\Pictures\Trube\Aks\Ugol.jpg',
 'Поворот трассы на 90° с открываемой крышкой для протяжки кабеля.'),
('жпвх', 3, 'Поворот гибкий {д} мм', 'TA-PG-{к}', '\Pictures\Trube\Aks\Povorot.jpg',
 'Гибкая вставка для обхода препятствий, изгибается вручную.'),
('жпвх', 4, 'Ответвитель Т-образный {д} мм', 'TA-OT-{к}', '\Pictures\Trube\Aks\Otvetvitel.jpg',
 'Т-образное ответвление трассы с открываемой крышкой.'),
('жпвх', 5, 'Муфта труба-коробка {д} мм', 'TA-MK-{к}', '\Pictures\Trube\Aks\MuftaKorobka.jpg',
 'Ввод трубы в распаячную коробку или щит.'),
('жпвх', 6, 'Коробка распаячная с вводами {д} мм', 'TA-KR-{к}', '\Pictures\Trube\Aks\Korobka.jpg', NULL),
('жпвх', 7, 'Заглушка торцевая {д} мм', 'TA-ZT-{к}', '\Pictures\Trube\Aks\Zaglushka.jpg',
 'Закрывает торец трубы в конце трассы.'),
('жбг', 1, 'Муфта труба-труба безгалогенная {д} мм', 'TA-MT-HF-{к}', '\Pictures\Trube\Aks\Mufta.jpg',
 'Соединяет две безгалогенные трубы встык.'),
('жбг', 2, 'Угол поворотный 90° безгалогенный {д} мм', 'TA-U90-HF-{к}', '\Pictures\Trube\Aks\Ugol.jpg',
 'Поворот трассы на 90° из безгалогенного композита.'),
('жбг', 3, 'Муфта труба-коробка безгалогенная {д} мм', 'TA-MK-HF-{к}', '\Pictures\Trube\Aks\MuftaKorobka.jpg', NULL),
('гпвх', 1, 'Муфта труба-труба гофрированная {д} мм', 'TA-MG-{к}', '\Pictures\Trube\Aks\MuftaGofra.jpg',
 'Соединяет две гофрированные трубы, фиксируется защёлками.'),
('гпвх', 2, 'Муфта труба-коробка гофрированная {д} мм', 'TA-MGK-{к}', '\Pictures\Trube\Aks\MuftaKorobka.jpg',
 'Ввод гофрированной трубы в коробку, степень защиты IP44.'),
('гпвх', 3, 'Муфта переходная жёсткая-гофрированная {д} мм', 'TA-MTG-{к}', '\Pictures\Trube\Aks\MuftaPerehod.jpg',
 'Переход с жёсткой трубы на гофрированную того же диаметра.'),
('гпнд', 1, 'Муфта соединительная ПНД {д} мм{х}', 'TA-MS-PND-{к}', '\Pictures\Trube\Aks\MuftaGofra.jpg',
 'Соединяет две трубы ПНД, герметичная, степень защиты IP55.'),
('гпнд', 2, 'Муфта труба-коробка ПНД {д} мм{х}', 'TA-MK-PND-{к}', '\Pictures\Trube\Aks\MuftaKorobka.jpg', NULL),
('гпп', 1, 'Муфта соединительная ПП {д} мм', 'TA-MS-PP-{к}', '\Pictures\Trube\Aks\MuftaGofra.jpg',
 'Соединяет две полипропиленовые гофрированные трубы.');

-- The widest polypropylene pipe is sold without accessories of its own.
INSERT INTO Труба_Аксессуары (Наименование, АртикулАкс, НаименованиеАкс)
SELECT т.Наименование, replace(а.Артикул, '{к}', т.Код),
  replace(replace(а.Наименование, '{д}', т.Д), '{х}', т.Хвост)
FROM труба т JOIN аксессуар а ON а.Серия = т.Серия
WHERE т.Наименование <> 'Труба гофрированная ПП 40 мм'
ORDER BY т.Поз, а.Поз;

-- Fastening variants by series: 1 holder with a latch, 2 one-leg metal clamp, 3 clip holder,
-- 4 strap with a dowel.
CREATE TEMP TABLE крепление (Серия TEXT, Кнопка INTEGER, Поз INTEGER, Наименование TEXT, Артикул TEXT, Картинка TEXT);
INSERT INTO крепление VALUES
('ж', 1, 1, 'Держатель с защёлкой {д} мм', 'TK-DZ-{д}', '\Pictures\Trube\Krep\Derzhatel.jpg'),
('ж', 1, 2, 'Дюбель-гвоздь 6х40', 'TK-DG-640', '\Pictures\Trube\Krep\Dubel.jpg'),
('ж', 2, 1, 'Скоба металлическая однолапковая {д} мм', 'TK-SO-{д}', '\Pictures\Trube\Krep\Skoba.jpg'),
('ж', 2, 2, 'Шуруп 4х30 с дюбелем 6х30', 'TK-SH-430', '\Pictures\Trube\Krep\Shurup.jpg'),
('ж', 3, 1, 'Клипса-держатель {д} мм', 'TK-KD-{д}', '\Pictures\Trube\Krep\Klipsa.jpg'),
('ж', 3, 2, 'Шуруп 4х30 с дюбелем 6х30', 'TK-SH-430', '\Pictures\Trube\Krep\Shurup.jpg'),
('ж', 3, 3, 'Шайба 4', 'TK-SHB-4', '\Pictures\Trube\Krep\Shayba.jpg'),
('ж', 4, 1, 'Хомут с дюбелем {д} мм', 'TK-HD-{д}', '\Pictures\Trube\Krep\Homut.jpg'),
('г', 1, 1, 'Держатель с защёлкой {д} мм', 'TK-DZ-{д}', '\Pictures\Trube\Krep\Derzhatel.jpg'),
('г', 1, 2, 'Дюбель-гвоздь 6х40', 'TK-DG-640', '\Pictures\Trube\Krep\Dubel.jpg'),
('г', 2, 1, 'Скоба металлическая однолапковая {д} мм', 'TK-SO-{д}', '\Pictures\Trube\Krep\Skoba.jpg'),
('г', 2, 2, 'Шуруп 4х30 с дюбелем 6х30', 'TK-SH-430', '\Pictures\Trube\Krep\Shurup.jpg');

-- Rigid PVC pipes up to 20 mm have all four variants, the other rigid ones three; flexible
-- pipes two; the 40 mm polypropylene pipe is laid without fastening parts of its own.
INSERT INTO Труба_Соединитель (Наименование, Кнопка, КартинкаКнопка, НаименованиеСоединитель, АртикулСоединитель)
SELECT т.Наименование, к.Кнопка, '\Pictures\Trube\Krep\Var' || к.Кнопка || '.jpg', replace(к.Наименование, '{д}', т.Д),
  replace(к.Артикул, '{д}', т.Д)
FROM труба т JOIN крепление к ON к.Серия = substr(т.Серия, 1, 1)
WHERE т.Наименование <> 'Труба гофрированная ПП 40 мм'
  AND NOT (к.Кнопка = 4 AND т.Д > 20) AND NOT (к.Кнопка = 4 AND т.Серия = 'жбг')
ORDER BY т.Поз, к.Кнопка, к.Поз;

-- Pictures and descriptions of the accessories and fastening parts, by name.
INSERT INTO КартинкиТруба (Наименование, Общая)
SELECT Наименование, Картинка FROM (
  SELECT replace(replace(а.Наименование, '{д}', т.Д), '{х}', т.Хвост) AS Наименование, а.Картинка,
    min(т.Поз * 100 + а.Поз) AS п
  FROM труба т JOIN аксессуар а ON а.Серия = т.Серия GROUP BY 1, 2)
ORDER BY п;
INSERT INTO Описание (Наименование, Описание)
SELECT Наименование, Описание FROM (
  SELECT replace(replace(а.Наименование, '{д}', т.Д), '{х}', т.Хвост) AS Наименование, а.Описание,
    min(т.Поз * 100 + а.Поз) AS п
  FROM труба т JOIN аксессуар а ON а.Серия = т.Серия WHERE а.Описание IS NOT NULL GROUP BY 1, 2)
ORDER BY п;
INSERT INTO КартинкиТруба (Наименование, Общая)
SELECT НаименованиеСоединитель, min(КартинкаКнопка) FROM (
  SELECT replace(к.Наименование, '{д}', т.Д) AS НаименованиеСоединитель, к.Картинка AS КартинкаКнопка,
    т.Поз * 100 + к.Кнопка * 10 + к.Поз AS п
  FROM труба т JOIN крепление к ON к.Серия = substr(т.Серия, 1, 1))
GROUP BY НаименованиеСоединитель ORDER BY min(п);

DROP TABLE труба;
DROP TABLE аксессуар;
DROP TABLE крепление;
