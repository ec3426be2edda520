-- Trays of the fictional maker «Канвело», by execution type and tray type.
INSERT INTO ТипЛоток (ТипИсполнение, Тип, Наименование, Артикул, Картинка1, Картинка2) VALUES
('Оцинкованная сталь', 'Перфорированный', 'Лоток перфорированный 50х50', 'KL-P-0505', '\Pictures\Lotok\Ocink.jpg', '\Pictures\Lotok\Ocink_Perf.jpg'),
('Оцинкованная сталь', 'Перфорированный', 'Лоток перфорированный 100х50', 'KL-P-1005', '\Pictures\Lotok\Ocink.jpg', '\Pictures\Lotok\Ocink_Perf.jpg'),
('Оцинкованная сталь', 'Перфорированный', 'Лоток перфорированный 200х50', 'KL-P-2005', '\Pictures\Lotok\Ocink.jpg', '\Pictures\Lotok\Ocink_Perf.jpg'),
('Оцинкованная сталь', 'Перфорированный', 'Лоток перфорированный 300х80', 'KL-P-3008', '\Pictures\Lotok\Ocink.jpg', '\Pictures\Lotok\Ocink_Perf.jpg'),
('Оцинкованная сталь', 'Неперфорированный', 'Лоток неперфорированный 100х50', 'KL-N-1005', '\Pictures\Lotok\Ocink.jpg', '\Pictures\Lotok\Ocink_Neperf.jpg'),
('Оцинкованная сталь', 'Неперфорированный', 'Лоток неперфорированный 200х80', 'KL-N-2008', '\Pictures\Lotok\Ocink.jpg', '\Pictures\Lotok\Ocink_Neperf.jpg'),
('Оцинкованная сталь', 'Лестничный', 'Лоток лестничный 300х100', 'KL-L-3010', '\Pictures\Lotok\Ocink.jpg', '\Pictures\Lotok\Ocink_Lestn.jpg'),
('Оцинкованная сталь', 'Лестничный', 'Лоток лестничный 500х100', 'KL-L-5010', '\Pictures\Lotok\Ocink.jpg', '\Pictures\Lotok\Ocink_Lestn.jpg'),
('Оцинкованная сталь', 'Проволочный', 'Лоток проволочный 100х60', 'KL-W-1006', '\Pictures\Lotok\Ocink.jpg', '\Pictures\Lotok\Ocink_Prov.jpg'),
('Оцинкованная сталь', 'Проволочный', 'Лоток проволочный 200х60', 'KL-W-2006', '\Pictures\Lotok\Ocink.jpg', '\Pictures\Lotok\Ocink_Prov.jpg'),
('Оцинкованная сталь', 'Проволочный', 'Лоток проволочный 300х100', 'KL-W-3010', '\Pictures\Lotok\Ocink.jpg', '\Pictures\Lotok\Ocink_Prov.jpg'),
('Горячее цинкование', 'Перфорированный', 'Лоток перфорированный 150х50 ГЦ серии ''Север''', 'KL-P-1505-HDZ', '\Pictures\Lotok\Gc.jpg', '\Pictures\Lotok\Gc_Perf.jpg'),
('Горячее цинкование', 'Неперфорированный', 'Лоток неперфорированный 300х100 ГЦ', 'KL-N-3010-HDZ', '\Pictures\Lotok\Gc.jpg', '\Pictures\Lotok\Gc_Neperf.jpg'),
('Нержавеющая сталь', 'Перфорированный', 'Лоток перфорированный 100х50 НЖ', 'KL-P-1005-INOX', '\Pictures\Lotok\Inox.jpg', '\Pictures\Lotok\Inox_Perf.jpg'),
('Нержавеющая сталь', 'Проволочный', 'Лоток проволочный 150х60 НЖ', 'KL-W-1506-INOX', '\Pictures\Lotok\Inox.jpg', '\Pictures\Lotok\Inox_Prov.jpg');

INSERT INTO ПодвесТип (Код, Наименование) VALUES (1, 'Настенный'), (2, 'Потолочный'), (3, 'Напольный');
