-- Catalog tables of the tray-route wizard.
CREATE TABLE ТипЛоток (ТипИсполнение TEXT, Тип TEXT, Наименование TEXT, Артикул TEXT, Картинка1 TEXT, Картинка2 TEXT);
CREATE TABLE Лоток_Крышка (ЛотокНаименование TEXT, ЛотокАртикул TEXT, КрышкаНаименование TEXT, КрышкаАртикул TEXT,
  Исключение INTEGER, Длина REAL);
-- A hanger kind in the second column.
CREATE TABLE ПодвесТип (Код INTEGER PRIMARY KEY, Наименование TEXT);
CREATE TABLE Подвесы (Лоток TEXT, ТипПодвеса TEXT, Кнопка INTEGER, НаименованиеАкс TEXT, Артикул TEXT,
  КолВо_Шт REAL, КолВоТрасс INTEGER, БольшеМетра TEXT);
CREATE TABLE Соединители (Лоток TEXT, Кнопка INTEGER, НаименованиеАкс TEXT, Артикул TEXT, КолВо_Шт REAL);
CREATE TABLE Аксессуары (Лоток TEXT, Наименование TEXT, Артикул TEXT, КС_на_1Шт REAL);
CREATE TABLE Переходники (Лоток TEXT, Наименование TEXT, Артикул TEXT, КС_на_1Шт REAL);
CREATE INDEX ix_tl_name ON ТипЛоток (Наименование);
CREATE INDEX ix_lk_name ON Лоток_Крышка (ЛотокНаименование);
CREATE INDEX ix_pod_lot ON Подвесы (Лоток);
CREATE INDEX ix_soed_lot ON Соединители (Лоток);
CREATE INDEX ix_aks_lot ON Аксессуары (Лоток);
CREATE INDEX ix_per_lot ON Переходники (Лоток);
