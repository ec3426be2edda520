-- A maker's catalog :factor times the demo one: every product row repeated :factor - 1 times
-- under the same group and subgroup, its name given a suffix (" #2", " #3", ...).
WITH RECURSIVE copy(n) AS (SELECT 2 WHERE :factor >= 2 UNION ALL SELECT n + 1 FROM copy WHERE n < :factor)
INSERT INTO Каталог (Группа, Подгруппа, Наименование)
SELECT Группа, Подгруппа, Наименование || ' #' || n FROM Каталог, copy ORDER BY n, Каталог.rowid;
