-- The database of the program: working tables of the open project, saved projects,
-- scratch tables of the grouping, and the catalog tables shared by every kind.
-- Columns a row may leave empty are NULL-able; nothing relies on keys or indexes
-- beyond the ones declared here for speed.

-- Working tables: the open project, one set of rows per stored section.
CREATE TABLE ТекущийПроект (
  Участок TEXT, Шаг INTEGER, ТипЛотка TEXT, Лоток TEXT, Крышка TEXT, ДлинаТрассы TEXT,
  КолЛотков TEXT, КолКрышек TEXT, ТипПодвеса TEXT, ВысотаПодвеса TEXT, ШагПодвеса TEXT,
  КолТрасс TEXT, КолПодвесов TEXT, КолСоединителей TEXT, Переходник INTEGER);
CREATE TABLE ТекущийПроектКК (
  Участок TEXT, Шаг INTEGER, ТипИсполнения TEXT, ТипКК TEXT, КК TEXT, Крышка INTEGER,
  КрышкаНаименование TEXT, ДлинаТрассы TEXT, КолКК TEXT, КолКрышек TEXT, КолСоединителей TEXT,
  ЭУИ1 INTEGER, ЭУИ2 INTEGER);
CREATE TABLE ТекущийПроектТруба (
  Участок TEXT, Шаг INTEGER, ТипИсполнения TEXT, ТипТруба TEXT, Труба TEXT, ДлинаТрассы TEXT,
  КолТруба TEXT, КолКрепеж TEXT, ШагКрепеж TEXT);
CREATE TABLE ТекущийПроектРукав (
  Участок TEXT, Шаг INTEGER, Рукав TEXT, ДлинаТрассы TEXT, КолРукав TEXT, КолКрепеж TEXT, ШагКрепеж TEXT);

CREATE TABLE ТекущийПроектСпецификация (Участок TEXT, Наименование TEXT, Артикул TEXT, Шт REAL, Тип TEXT, Ключ TEXT);
CREATE TABLE ТекущийПроектСпецификацияКК (Участок TEXT, Наименование TEXT, Артикул TEXT, Шт REAL, Тип TEXT, Ключ TEXT);
CREATE TABLE ТекущийПроектСпецификацияТруба (Участок TEXT, Наименование TEXT, Артикул TEXT, Шт REAL, Тип TEXT, Ключ TEXT);
CREATE TABLE ТекущийПроектСпецификацияРукав (Участок TEXT, Наименование TEXT, Артикул TEXT, Шт REAL, Тип TEXT, Ключ TEXT);
CREATE TABLE ТекущийПроектАктивныйУчастокСпецификация (Участок TEXT, Наименование TEXT, Артикул TEXT, Шт REAL, Тип TEXT, Ключ TEXT);

CREATE INDEX ix_tp_uch ON ТекущийПроект (Участок);
CREATE INDEX ix_tpkk_uch ON ТекущийПроектКК (Участок);
CREATE INDEX ix_tptr_uch ON ТекущийПроектТруба (Участок);
CREATE INDEX ix_tpr_uch ON ТекущийПроектРукав (Участок);
CREATE INDEX ix_tps_uch ON ТекущийПроектСпецификация (Участок);
CREATE INDEX ix_tpskk_uch ON ТекущийПроектСпецификацияКК (Участок);
CREATE INDEX ix_tpstr_uch ON ТекущийПроектСпецификацияТруба (Участок);
CREATE INDEX ix_tpsr_uch ON ТекущийПроектСпецификацияРукав (Участок);

-- Saved projects: the working columns under a project name, the comment on every step row.
CREATE TABLE Проект (
  ИмяПроекта TEXT, Участок TEXT, Шаг INTEGER, ТипЛотка TEXT, Лоток TEXT, Крышка TEXT, ДлинаТрассы TEXT,
  КолЛотков TEXT, КолКрышек TEXT, ТипПодвеса TEXT, ВысотаПодвеса TEXT, ШагПодвеса TEXT,
  КолТрасс TEXT, КолПодвесов TEXT, КолСоединителей TEXT, Переходник INTEGER, Комментарий TEXT);
CREATE TABLE ПроектКК (
  ИмяПроекта TEXT, Участок TEXT, Шаг INTEGER, ТипИсполнения TEXT, ТипКК TEXT, КК TEXT, Крышка INTEGER,
  КрышкаНаименование TEXT, ДлинаТрассы TEXT, КолКК TEXT, КолКрышек TEXT, КолСоединителей TEXT,
  ЭУИ1 INTEGER, ЭУИ2 INTEGER, Комментарий TEXT);
CREATE TABLE ПроектТруба (
  ИмяПроекта TEXT, Участок TEXT, Шаг INTEGER, ТипИсполнения TEXT, ТипТруба TEXT, Труба TEXT, ДлинаТрассы TEXT,
  КолТруба TEXT, КолКрепеж TEXT, ШагКрепеж TEXT, Комментарий TEXT);
CREATE TABLE ПроектРукав (
  ИмяПроекта TEXT, Участок TEXT, Шаг INTEGER, Рукав TEXT, ДлинаТрассы TEXT, КолРукав TEXT, КолКрепеж TEXT,
  ШагКрепеж TEXT, Комментарий TEXT);
CREATE TABLE ПроектСпецификация (ИмяПроекта TEXT, Участок TEXT, Наименование TEXT, Артикул TEXT, Шт REAL, Тип TEXT, Ключ TEXT);
CREATE TABLE ПроектСпецификацияКК (ИмяПроекта TEXT, Участок TEXT, Наименование TEXT, Артикул TEXT, Шт REAL, Тип TEXT, Ключ TEXT);
CREATE TABLE ПроектСпецификацияТруба (ИмяПроекта TEXT, Участок TEXT, Наименование TEXT, Артикул TEXT, Шт REAL, Тип TEXT, Ключ TEXT);
CREATE TABLE ПроектСпецификацияРукав (ИмяПроекта TEXT, Участок TEXT, Наименование TEXT, Артикул TEXT, Шт REAL, Тип TEXT, Ключ TEXT);

CREATE INDEX ix_p_name ON Проект (ИмяПроекта);
CREATE INDEX ix_pkk_name ON ПроектКК (ИмяПроекта);
CREATE INDEX ix_ptr_name ON ПроектТруба (ИмяПроекта);
CREATE INDEX ix_pr_name ON ПроектРукав (ИмяПроекта);
CREATE INDEX ix_ps_name ON ПроектСпецификация (ИмяПроекта);
CREATE INDEX ix_pskk_name ON ПроектСпецификацияКК (ИмяПроекта);
CREATE INDEX ix_pstr_name ON ПроектСпецификацияТруба (ИмяПроекта);
CREATE INDEX ix_psr_name ON ПроектСпецификацияРукав (ИмяПроекта);

-- Scratch tables of the grouping.
CREATE TABLE Группировка (Наименование TEXT, Артикул TEXT, Шт REAL, Тип TEXT);
CREATE TABLE ГруппировкаAll (Наименование TEXT, Артикул TEXT, Шт REAL, Тип TEXT, Участок TEXT);

-- Catalog tree: every column is one level, the last one the product names.
CREATE TABLE Каталог (Группа TEXT, Подгруппа TEXT, Наименование TEXT);

-- Pictures and descriptions of products, found by product name.
CREATE TABLE Картинки (Наименование TEXT, Адрес TEXT, итем INTEGER, ГР TEXT, СК TEXT, Адрес1 TEXT);
CREATE TABLE Описание (Наименование TEXT, Описание TEXT);
CREATE INDEX ix_kart_name ON Картинки (Наименование);
CREATE INDEX ix_opis_name ON Описание (Наименование);
