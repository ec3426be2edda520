-- Catalog tables of the flexible-conduit wizard and the metal conduits of the fictional maker
-- «Канвело». Fastening parts come from templates joined with each conduit's size.
CREATE TABLE ТипРукав (Артикул TEXT, Наименование TEXT);
CREATE TABLE КартинкиРукав (Наименование TEXT, Общая TEXT);
-- Length in metres of one coil.
CREATE TABLE ДлинаРукав (Наименование TEXT, Длина REAL);
-- Fastening parts; Кнопка is the variant number, every part of a variant carries it.
CREATE TABLE Рукав_Соединитель (Наименование TEXT, Кнопка INTEGER, КартинкаКнопка TEXT, НаименованиеСоединитель TEXT,
  АртикулСоединитель TEXT);
CREATE INDEX ix_tr_name ON ТипРукав (Наименование);
CREATE INDEX ix_kr_name ON КартинкиРукав (Наименование);
CREATE INDEX ix_dr_name ON ДлинаРукав (Наименование);
CREATE INDEX ix_sr_name ON Рукав_Соединитель (Наименование);

-- Д is the inner diameter in mm; Варианты the highest fastening variant offered (0: none).
CREATE TEMP TABLE рукав (Поз INTEGER, Наименование TEXT, Артикул TEXT, Д INTEGER, Длина REAL, Варианты INTEGER,
  Картинка TEXT, Описание TEXT);
INSERT INTO рукав VALUES
(1, 'Металлорукав РЗ-ЦХ 10 мм', 'MR-ZC-10', 10, 100, 3, '\Pictures\Rukav\Products\MR-ZC-10.jpg',
 'Металлорукав из оцинкованной стальной ленты, хлопчатобумажное уплотнение. Внутренний диаметр 10 мм, бухта 100 м.'),
(2, 'Металлорукав РЗ-ЦХ 12 мм', 'MR-ZC-12', 12, 100, 3, '\Pictures\Rukav\Products\MR-ZC-12.jpg',
 'Металлорукав из оцинкованной стальной ленты. Внутренний диаметр 12 мм, бухта 100 м.'),
(3, 'Металлорукав РЗ-ЦХ 15 мм', 'MR-ZC-15', 15, 100, 4, '\Pictures\Rukav\Products\MR-ZC-15.jpg',
 'Металлорукав из оцинкованной стальной ленты. Внутренний диаметр 15 мм, бухта 100 м.'),
(4, 'Металлорукав РЗ-ЦХ 20 мм', 'MR-ZC-20', 20, 50, 4, '\Pictures\Rukav\Products\MR-ZC-20.jpg',
 'Металлорукав из оцинкованной стальной ленты. Внутренний диаметр 20 мм, бухта 50 м.'),
(5, 'Металлорукав РЗ-ЦХ 25 мм', 'MR-ZC-25', 25, 50, 2, '\Pictures\Rukav\Products\MR-ZC-25.jpg', NULL),
(6, 'Металлорукав РЗ-ЦХ 32 мм', 'MR-ZC-32', 32, 25, 0, NULL, NULL),
(7, 'Металлорукав в ПВХ изоляции РЗ-ЦП 15 мм', 'MR-ZP-15', 15, 100, 3, '\Pictures\Rukav\Products\MR-ZP-15.jpg',
 'Металлорукав в оболочке из ПВХ для влажных помещений, степень защиты IP65. Внутренний диаметр 15 мм, бухта 100 м.'),
(8, 'Металлорукав в ПВХ изоляции РЗ-ЦП 20 мм', 'MR-ZP-20', 20, 50, 3, '\Pictures\Rukav\Products\MR-ZP-20.jpg',
 'Металлорукав в оболочке из ПВХ, степень защиты IP65. Внутренний диаметр 20 мм, бухта 50 м.'),
(9, 'Металлорукав в ПВХ изоляции РЗ-ЦП 20 мм серии ''Север''', 'MR-ZP-20-N', 20, 50, 2,
 '\Pictures\Rukav\Products\MR-ZP-20-N.jpg',
 'Морозостойкий металлорукав в оболочке из ПВХ серии «Север», монтаж до -40 °C. Внутренний диаметр 20 мм, бухта 50 м.');

INSERT INTO ТипРукав (Артикул, Наименование) SELECT Артикул, Наименование FROM рукав ORDER BY Поз;
INSERT INTO ДлинаРукав (Наименование, Длина) SELECT Наименование, Длина FROM рукав ORDER BY Поз;
INSERT INTO КартинкиРукав (Наименование, Общая)
SELECT Наименование, Картинка FROM рукав WHERE Картинка IS NOT NULL ORDER BY Поз;
INSERT INTO Описание (Наименование, Описание)
SELECT Наименование, Описание FROM рукав WHERE Описание IS NOT NULL ORDER BY Поз;

-- Fastening variants: 1 one-leg holder, 2 two-leg clamp, 3 clip, 4 holder on a bracket.
CREATE TEMP TABLE крепление (Кнопка INTEGER, Поз INTEGER, Наименование TEXT, Артикул TEXT, Картинка TEXT);
INSERT INTO крепление VALUES
(1, 1, 'Держатель металлический однолапковый {д} мм', 'RK-DM1-{д}', '\Pictures\Rukav\Krep\Derzhatel.jpg'),
(1, 2, 'Дюбель-гвоздь 6х40', 'TK-DG-640', '\Pictures\Trube\Krep\Dubel.jpg'),
(2, 1, 'Скоба металлическая двухлапковая {д} мм', 'RK-SM2-{д}', '\Pictures\Rukav\Krep\Skoba.jpg'),
(2, 2, 'Шуруп 4х30 с дюбелем 6х30', 'TK-SH-430', '\Pictures\Trube\Krep\Shurup.jpg'),
(3, 1, 'Клипса для металлорукава {д} мм', 'RK-KM-{д}', '\Pictures\Rukav\Krep\Klipsa.jpg'),
(3, 2, 'Шуруп 4х30 с дюбелем 6х30', 'TK-SH-430', '\Pictures\Trube\Krep\Shurup.jpg'),
(3, 3, 'Шайба 4', 'TK-SHB-4', '\Pictures\Trube\Krep\Shayba.jpg'),
(4, 1, 'Держатель на кронштейне {д} мм', 'RK-DK-{д}', '\Pictures\Rukav\Krep\Kronshtein.jpg');

INSERT INTO Рукав_Соединитель (Наименование, Кнопка, КартинкаКнопка, НаименованиеСоединитель, АртикулСоединитель)
SELECT р.Наименование, к.Кнопка, '\Pictures\Rukav\Krep\Var' || к.Кнопка || '.jpg', replace(к.Наименование, '{д}', р.Д),
  replace(к.Артикул, '{д}', р.Д)
FROM рукав р JOIN крепление к ON к.Кнопка <= р.Варианты
ORDER BY р.Поз, к.Кнопка, к.Поз;

INSERT INTO КартинкиРукав (Наименование, Общая)
SELECT Наименование, Картинка FROM (
  SELECT replace(к.Наименование, '{д}', р.Д) AS Наименование, к.Картинка, min(р.Поз * 100 + к.Кнопка * 10 + к.Поз) AS п
  FROM рукав р JOIN крепление к ON к.Кнопка <= р.Варианты GROUP BY 1, 2)
ORDER BY п;

DROP TABLE рукав;
DROP TABLE крепление;
