-- The plastic pipes and metal conduits in the catalog tree: group, subgroup, product.
INSERT INTO Каталог (Группа, Подгруппа, Наименование)
SELECT 'Пластиковые трубы',
  CASE ТипИсполнение WHEN 'Гладкая жёсткая' THEN 'Трубы гладкие жёсткие' ELSE 'Трубы гофрированные' END || ': ' || Тип,
  Наименование
FROM ТипТруба ORDER BY rowid;
INSERT INTO Каталог (Группа, Подгруппа, Наименование)
SELECT 'Металлорукав',
  CASE WHEN Наименование LIKE '%ПВХ изоляции%' THEN 'Металлорукав в ПВХ изоляции' ELSE 'Металлорукав без изоляции' END,
  Наименование
FROM ТипРукав ORDER BY rowid;
