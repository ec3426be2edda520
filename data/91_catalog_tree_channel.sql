-- The cable channels in the catalog tree: group, execution type, channel.
INSERT INTO Каталог (Группа, Подгруппа, Наименование)
SELECT 'Кабель-каналы', ТипИсполнение, Наименование FROM ТипКК ORDER BY rowid;
