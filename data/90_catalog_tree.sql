-- The catalog tree: group, subgroup, product. Rows grow as the product ranges are added.
INSERT INTO Каталог (Группа, Подгруппа, Наименование)
SELECT 'Кабельные лотки', 'Лотки: ' || lower(Тип), Наименование FROM ТипЛоток ORDER BY rowid;
