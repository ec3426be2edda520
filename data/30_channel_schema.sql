-- Catalog tables of the cable-channel wizard.
CREATE TABLE ТипКК (ТипИсполнение TEXT, Тип TEXT, Наименование TEXT, Артикул TEXT, Картинка1 TEXT, Картинка2 TEXT);
CREATE TABLE КК_Крышка (Наименование TEXT, НаименованиеКрыш TEXT, АртикулКрыш TEXT);
-- Picture table of the channel products (the name is spelt with Latin K).
CREATE TABLE КартинкиKK (Наименование TEXT, Общая TEXT);
CREATE TABLE КК_Соединитель (Наименование TEXT, Кнопка INTEGER, ТекстКнопка TEXT, НаименованиеСоединитель TEXT,
  АртикулСоединитель TEXT);
CREATE TABLE КК_Аксессуары (Наименование TEXT, АртикулАкс TEXT, НаименованиеАкс TEXT);
-- Wiring devices of a channel with their modules; the mounting parts depend on the variant only.
CREATE TABLE КК_ЭУИ (Наименование TEXT, НаименованиеЭУИ TEXT, АртикулЭУИ TEXT, Модули REAL);
CREATE TABLE КК_ЭУИ_Информ (Вариант TEXT, Картинка TEXT, Описание TEXT);
CREATE TABLE КК_ЭУИ_Соединители (Вариант TEXT, Наименование TEXT, Артикул TEXT);
CREATE INDEX ix_tkk_name ON ТипКК (Наименование);
CREATE INDEX ix_kkk_name ON КК_Крышка (Наименование);
CREATE INDEX ix_kartkk_name ON КартинкиKK (Наименование);
CREATE INDEX ix_kks_name ON КК_Соединитель (Наименование);
CREATE INDEX ix_kka_name ON КК_Аксессуары (Наименование);
CREATE INDEX ix_kke_name ON КК_ЭУИ (Наименование);
