// Saving and loading a tray project: the save dialog, overwriting, the close-flag path, the load
// dialog bringing section 1 back with the other sections, and failures that change nothing.
#include "StorageTestSupport.h"
#include "TrayTestSupport.h"

#include "storage/SaveLoad.h"

#include <QMdiArea>
#include <QSqlQuery>

using platform::MsgAnswer;
using platform::ownVisible;
using test::queryRows;
using test::rowTexts;
using wizards::tray::frmProjectTrassa;

namespace
{

const QString kAdapter = QStringLiteral("Переходник 200х60/300х100 ПР");
const QString kName = QStringLiteral("Цех 'Б', линия 2");
const QString kSaved = QStringLiteral("Проект успешно сохранен!");
const QString kOverwrite = QStringLiteral("Уже существуе! Переписать?");

frmProjectTrassa *tray()
{
    return platform::forms::peek<frmProjectTrassa>();
}

class TrayStorageTest : public test::TrayTest
{
  protected:
    void SetUp() override
    {
        test::TrayTest::SetUp();
        test::useFixedWallClock();
    }

    // A wire tray at step 4: route length, wall hangers, the connector, an accessory, an adapter.
    void design(frmProjectTrassa *w, const QString &length, const QString &bends)
    {
        test::TrayDesign d{QStringLiteral("Проволочный"), QStringLiteral("Лоток проволочный 200х60"), length};
        d.hangerKind = QStringLiteral("Настенный");
        d.accessories = {{QStringLiteral("Поворот 90° 200х60 ПР"), bends}};
        d.adapter = kAdapter;
        test::designTray(w, d);
    }

    // Two designed sections, the second one active and not yet stored.
    void twoSections()
    {
        design(openTrayWindow(), QStringLiteral("6"), QStringLiteral("2"));
        section1 = rowTexts(tray()->lvwSpec);
        msgs->expect(QStringLiteral("Новый участок.\rНа предыдущем участке был выбран переходник:\r") + kAdapter);
        tray()->cmdNovUchast->runClickHandler();
        design(tray(), QStringLiteral("12"), QStringLiteral("3"));
        section2 = rowTexts(tray()->lvwSpec);
        ASSERT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    }

    void saveFromButton(const QString &name, const QString &comment = QString())
    {
        tray()->cmdSave->runClickHandler();
        ASSERT_NE(test::saveDialog(), nullptr);
        test::typeAndSave(name, comment);
    }

    static QStringList savedSteps(const QString &name)
    {
        return queryRows(
            QStringLiteral("SELECT Участок, Шаг, Комментарий FROM Проект WHERE ИмяПроекта = ? ORDER BY rowid"), {name});
    }
    static QStringList savedSpec(const QString &name)
    {
        return queryRows(QStringLiteral("SELECT Участок, Наименование, Артикул, Шт, Тип, Ключ FROM ПроектСпецификация "
                                        "WHERE ИмяПроекта = ? ORDER BY rowid"),
                         {name});
    }
    static QStringList workingSpec()
    {
        return queryRows(QStringLiteral(
            "SELECT Участок, Наименование, Артикул, Шт, Тип, Ключ FROM ТекущийПроектСпецификация ORDER BY rowid"));
    }

    void closeAllQuestions()
    {
        msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
        msgs->expect(QStringLiteral("Вы хотите закрыть проект?"));
        tray()->requestClose();
        QCoreApplication::processEvents();
    }

    QStringList section1, section2;
};

TEST_F(TrayStorageTest, TwoSectionsSavedOverwrittenOnlyAfterOkAndLoadedBack)
{
    twoSections();
    tray()->cmdSave->runClickHandler();
    ASSERT_NE(test::saveDialog(), nullptr);
    EXPECT_EQ(test::saveDialog()->txtComment->toPlainText(), test::kDefaultComment);
    msgs->expect(kSaved);
    test::typeAndSave(kName, QStringLiteral("Первый этаж"));

    // Every section is saved, each step row with the comment; the window stays as it was.
    const QStringList steps = savedSteps(kName);
    ASSERT_EQ(steps.size(), 8);
    for (const QString &r : steps)
        EXPECT_TRUE(r.endsWith(QStringLiteral("|Первый этаж"))) << r.toStdString();
    EXPECT_TRUE(steps.first().startsWith(QStringLiteral("Участок №1|1|")));
    EXPECT_TRUE(steps.last().startsWith(QStringLiteral("Участок №2|4|")));
    const QStringList spec = savedSpec(kName);
    EXPECT_EQ(spec.size(), section1.size() + section2.size());
    EXPECT_EQ(spec, workingSpec());
    EXPECT_EQ(test::saveDialog(), nullptr);
    ASSERT_NE(tray(), nullptr);
    EXPECT_EQ(tray()->lblclose->text(), QStringLiteral("0"));
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));

    // The same name again: Cancel keeps the saved project and the dialog with its texts.
    msgs->expect(kOverwrite, MsgAnswer::Cancel);
    saveFromButton(kName, QStringLiteral("Второй вариант"));
    ASSERT_NE(test::saveDialog(), nullptr);
    EXPECT_EQ(test::saveDialog()->txtProjName->text(), kName);
    EXPECT_EQ(savedSteps(kName), steps);
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Проверка"));

    // OK replaces it: the same rows once, with the new comment.
    msgs->expect(kOverwrite);
    msgs->expect(kSaved);
    test::saveDialog()->cmdOkSave->runClickHandler();
    QCoreApplication::processEvents();
    QStringList replaced = steps;
    replaced.replaceInStrings(QStringLiteral("|Первый этаж"), QStringLiteral("|Второй вариант"));
    EXPECT_EQ(savedSteps(kName), replaced);
    EXPECT_EQ(savedSpec(kName), spec);

    // Closed without saving again, then loaded from the menu.
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"));
    tray()->requestClose();
    QCoreApplication::processEvents();
    ASSERT_EQ(tray(), nullptr);
    EXPECT_EQ(test::rowCount(QStringLiteral("ТекущийПроект")), 0);

    app::MDIForm1::instance()->LoadProject_Click();
    storage::frmLoad *l = test::loadDialog();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->cboTypeProj->selectText(QStringLiteral("Лоток")));
    EXPECT_EQ(test::comboEntries(l->cboNameLoad), QStringList{kName});
    ASSERT_TRUE(l->cboNameLoad->selectText(kName));
    EXPECT_EQ(l->txtComment->toPlainText(), QStringLiteral("Лоток Второй вариант"));
    l->cmdLoad->runClickHandler();
    QCoreApplication::processEvents();

    frmProjectTrassa *w = tray();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(test::loadDialog(), nullptr);
    EXPECT_TRUE(ownVisible(w->fra4));
    EXPECT_EQ(w->lblLotok->text(), QStringLiteral("Лоток проволочный 200х60"));
    EXPECT_EQ(w->txtDlinaTrassu->text(), QStringLiteral("6"));
    EXPECT_EQ(rowTexts(w->lvwSpec), section1);
    EXPECT_EQ(rowTexts(w->lvwSpecAll), section2);
    EXPECT_EQ(w->lvwSpec->list()->row(1).key, QStringLiteral("lot11"));
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("2"));
    EXPECT_EQ(test::comboEntries(sections::container()->cboPart),
              (QStringList{QStringLiteral("Участок №1"), QStringLiteral("Участок №2")}));
    EXPECT_EQ(sections::container()->lblTproject->text(), QStringLiteral("Лоток"));
    EXPECT_EQ(workingSpec(), spec);
    EXPECT_EQ(w->subWindow()->x(), 0);
}

TEST_F(TrayStorageTest, CloseQuestionSavesAndClosesTheProjectEmptyNameRefused)
{
    design(openTrayWindow(), QStringLiteral("6"), QStringLiteral("2"));
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"));
    tray()->requestClose();
    QCoreApplication::processEvents();
    ASSERT_NE(tray(), nullptr);
    EXPECT_EQ(tray()->lblclose->text(), QStringLiteral("1"));
    ASSERT_NE(test::saveDialog(), nullptr);

    struct Case {
        QString name;
        QString message;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("Вы не ввели имя проекта!")},
        {QStringLiteral("   "), QStringLiteral("Вы не ввели имя проекта!")},
        {QStringLiteral("  Цех 1 "), kSaved},
    };
    for (const Case &c : cases) {
        msgs->expect(c.message);
        test::typeAndSave(c.name);
    }
    ASSERT_GE(msgs->shown.size(), 3u);
    EXPECT_EQ(msgs->shown[1].title, QStringLiteral("Некорректные данные!"));
    EXPECT_EQ(msgs->shown[2].title, QStringLiteral("Некорректные данные!"));

    EXPECT_EQ(tray(), nullptr);
    EXPECT_EQ(test::saveDialog(), nullptr);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("0"));
    EXPECT_EQ(sections::container()->cboPart->count(), 0);
    EXPECT_EQ(test::rowCount(QStringLiteral("ТекущийПроект")), 0);
    EXPECT_EQ(test::rowCount(QStringLiteral("ТекущийПроектСпецификация")), 0);
    EXPECT_EQ(savedSteps(QStringLiteral("Цех 1")).size(), 4);
    EXPECT_EQ(savedSteps(QStringLiteral("Цех 1")).first(), QStringLiteral("Участок №1|1|") + test::kDefaultComment);
}

TEST_F(TrayStorageTest, RefusedStatementsLeaveSavedProjectWindowAndTablesAsTheyWere)
{
    design(openTrayWindow(), QStringLiteral("6"), QStringLiteral("2"));
    msgs->expect(kSaved);
    saveFromButton(kName, QStringLiteral("Старый"));
    const QStringList steps = savedSteps(kName);
    const QStringList spec = savedSpec(kName);
    const QStringList working = workingSpec();

    // The specification copy is refused in the middle of an overwrite.
    db::execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ПроектСпецификация "
                               "BEGIN SELECT RAISE(ABORT, 'диск переполнен'); END"));
    msgs->expect(kOverwrite);
    msgs->expectContaining(QStringLiteral("Проект не сохранён"));
    saveFromButton(kName, QStringLiteral("Новый"));
    EXPECT_EQ(savedSteps(kName), steps);
    EXPECT_EQ(savedSpec(kName), spec);
    EXPECT_EQ(workingSpec(), working);
    ASSERT_NE(test::saveDialog(), nullptr);
    EXPECT_EQ(test::saveDialog()->txtComment->toPlainText(), QStringLiteral("Новый"));
    test::saveDialog()->cmdCanSave->runClickHandler();
    QCoreApplication::processEvents();
    EXPECT_EQ(test::saveDialog(), nullptr);
    db::execute(QStringLiteral("DROP TRIGGER refuse"));

    // A load refused half-way keeps the open project and its window.
    frmProjectTrassa *before = tray();
    db::execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ТекущийПроектСпецификация "
                               "BEGIN SELECT RAISE(ABORT, 'диск переполнен'); END"));
    msgs->expect(QStringLiteral("Вначале необходимо закрыть текущий проект!"));
    app::MDIForm1::instance()->LoadProject_Click(); // the menu refuses while a wizard is open
    auto *l = platform::forms::get<storage::frmLoad>();
    ASSERT_TRUE(l->cboTypeProj->selectText(QStringLiteral("Лоток")));
    ASSERT_TRUE(l->cboNameLoad->selectText(kName));
    msgs->expect(QStringLiteral("Несохранённый проект будет потерян!\r Вы хотите продолжить?"));
    msgs->expectContaining(QStringLiteral("Проект не загружен"));
    l->cmdLoad->runClickHandler();
    QCoreApplication::processEvents();
    EXPECT_EQ(tray(), before);
    EXPECT_EQ(workingSpec(), working);
    EXPECT_EQ(test::rowCount(QStringLiteral("ТекущийПроект")), 4);
    EXPECT_EQ(test::loadDialog(), l);
}

TEST_F(TrayStorageTest, ProjectNamesAreTrimmedAndRefusedWhenTheLoadListCouldNotShowThem)
{
    design(openTrayWindow(), QStringLiteral("6"), QStringLiteral("2"));
    const QString controls = QStringLiteral("Имя проекта не должно содержать управляющих символов!");
    const QString tooLong = QStringLiteral("Имя проекта слишком длинное! Не более 100 символов.");
    const QString invisible = QStringLiteral("Имя проекта не должно содержать невидимых символов!");
    // "é" typed as "e" and a combining accent: one character of the name.
    const QString eAccent = QStringLiteral("e\u0301");
    struct Case {
        QString typed;
        QString message; // a refusal, or the success
    };
    const Case cases[] = {
        {QStringLiteral("База\u200B"), invisible},  // a zero-width space: a second "База" to the eye
        {QStringLiteral("\u202EЦех 2"), invisible}, // a right-to-left override: shown turned round
        {QStringLiteral("Цех\u00AD2"), invisible},  // a soft hyphen
        {QStringLiteral("Цех\u2060 2"), invisible}, // a word joiner
        {QStringLiteral("\uFEFFЦех"), invisible},   // a byte-order mark
        {QStringLiteral("Цех\u3164"), invisible},   // a Hangul filler, a letter that shows nothing
        {eAccent.repeated(101), tooLong},
        {eAccent.repeated(60), kSaved},
        {QStringLiteral("\u00E9").repeated(60), kOverwrite}, // the same name typed whole
        {QStringLiteral("Ёлка"), kSaved},
        {QStringLiteral("Е\u0308лка"), kOverwrite},
        {QStringLiteral("Цех\t2"), controls},
        {QStringLiteral("Цех\n2"), controls},
        {QStringLiteral("Цех\r\n2"), controls},
        {QStringLiteral("Цех") + QChar(0x1b) + QStringLiteral("[31m2"), controls},
        {QStringLiteral("Цех") + QChar(0x7f) + QStringLiteral("2"), controls},
        {QStringLiteral("Цех") + QChar(0x85) + QStringLiteral("2"), controls},   // a C1 control
        {QStringLiteral("Цех") + QChar(0x2028) + QStringLiteral("2"), controls}, // a line separator
        {QStringLiteral(" \t "), QStringLiteral("Вы не ввели имя проекта!")},
        {QString(101, QChar(u'Ж')), tooLong},
        {QString(100, QChar(u'Ж')), kSaved},
        {QStringLiteral(" База"), kSaved},
        {QStringLiteral("База\n"), kOverwrite}, // a line break pasted after the name: the same project
        // Drawn as a blank or as nothing, yet no space: a second "База" to the eye.
        {QStringLiteral("База\u2800"), invisible},     // a braille blank
        {QStringLiteral("База\uFFA0"), invisible},     // a halfwidth Hangul filler
        {QStringLiteral("\u115FБаза"), invisible},     // a Hangul leading filler
        {QStringLiteral("Ба\u1160за"), invisible},     // a Hangul vowel filler
        {QStringLiteral("База\U0001D159"), invisible}, // a null notehead
        // By Unicode's character data: drawn as nothing, as a box or as a placeholder.
        {QStringLiteral("База\uFFFC"), invisible},     // an object replacement character
        {QStringLiteral("База\uFFFD"), invisible},     // the replacement character
        {QStringLiteral("База\uFFF9"), invisible},     // an interlinear annotation anchor
        {QStringLiteral("Ба\uE000за"), invisible},     // a private-use character
        {QStringLiteral("База\U000F0000"), invisible}, // a private-use character of plane 15
        {QStringLiteral("База\u0378"), invisible},     // unassigned
        {QStringLiteral("База\U0001FB00"), kSaved},    // a sextant block, assigned: a name of its own
        {QStringLiteral("База\U000E0041"), invisible}, // a tag letter
        {QStringLiteral("База\uFE0F"), invisible},     // a variation selector
        {QStringLiteral("База\u2066"), invisible},     // a direction isolate
        {QStringLiteral("\u0301"), invisible},         // an accent alone, with no letter to sit on
        {QStringLiteral("\u20DDБаза"), invisible},     // an enclosing circle before the name
        {QStringLiteral("Цех\u20292"), controls},      // a paragraph separator
        // What names are made of stays: letters of any script, digits, signs and today's emoji.
        {QStringLiteral("Base"), kSaved},
        {QStringLiteral("Base\uFFFC"), invisible}, // no second "Base" in the load list
        {QStringLiteral("Cafe\u0301 №2 (А-1), «к»"), kSaved},
        {QStringLiteral("Склад \U0001F600\U0001FAE8\U0001F1F7\U0001F1FA\U0001F44D\U0001F3FD"), kSaved},
        // A no-break or a wide space looks like a space: saved as one, the same project.
        {QStringLiteral("Цех\u00A02"), kSaved},
        {QStringLiteral("Цех\u30002"), kOverwrite},
        {QStringLiteral("Цех 2"), kOverwrite},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        if (!test::saveDialog())
            tray()->cmdSave->runClickHandler();
        msgs->expect(c.message);
        if (c.message == kOverwrite)
            msgs->expect(kSaved);
        const std::size_t before = msgs->shown.size();
        test::typeAndSave(c.typed);
        ASSERT_GT(msgs->shown.size(), before);
        if (c.message != kSaved && c.message != kOverwrite) {
            EXPECT_EQ(msgs->shown.back().title, QStringLiteral("Некорректные данные!"));
            EXPECT_EQ(msgs->shown.back().icon, platform::MsgIcon::Critical);
            ASSERT_NE(test::saveDialog(), nullptr); // the dialog stays, with the name as typed
            EXPECT_EQ(test::saveDialog()->txtProjName->text(), c.typed);
        }
    }
    EXPECT_EQ(storage::savedProjectNames(storage::families()[0]),
              (QStringList{QStringLiteral("Base"), QStringLiteral("Caf\u00E9 №2 (А-1), «к»"),
                           QString(60, QChar(0x00E9)), QStringLiteral("Ёлка"), QStringLiteral("База"),
                           QStringLiteral("База\U0001FB00"), QString(100, QChar(u'Ж')),
                           QStringLiteral("Склад \U0001F600\U0001FAE8\U0001F1F7\U0001F1FA\U0001F44D\U0001F3FD"),
                           QStringLiteral("Цех 2")}));
    EXPECT_EQ(savedSteps(QStringLiteral("База")).size(), 4);
    // A surrogate without its partner is no character at all.
    EXPECT_EQ(storage::checkProjectName(QStringLiteral("База") + QChar(0xD800)).refusal, invisible);
    EXPECT_EQ(storage::checkProjectName(QChar(0xDC00) + QStringLiteral("База")).refusal, invisible);
}

TEST_F(TrayStorageTest, NamesSavedByEarlierVersionsLoadAsTheyWereAndTheSameLettersOverwriteThem)
{
    // Two projects as an earlier version saved them, names as typed: one with a combining accent,
    // one with a zero-width space after it (and only its first section).
    const QString decomposed = QStringLiteral("Cafe\u0301 2"), composed = QStringLiteral("Caf\u00E9 2");
    const QString hidden = QStringLiteral("База\u200B");
    twoSections();
    msgs->expect(kSaved);
    saveFromButton(QStringLiteral("Образец"));
    for (const char *table : {"Проект", "ПроектСпецификация"}) {
        const QString t = QString::fromUtf8(table);
        db::execute(QStringLiteral("CREATE TEMP TABLE copy AS SELECT * FROM %1 WHERE ИмяПроекта = 'Образец'").arg(t));
        db::execute(QStringLiteral("UPDATE copy SET ИмяПроекта = ?"), {hidden});
        db::execute(QStringLiteral("DELETE FROM copy WHERE Участок = 'Участок №2'"));
        db::execute(QStringLiteral("INSERT INTO %1 SELECT * FROM copy").arg(t));
        db::execute(QStringLiteral("DROP TABLE copy"));
        db::execute(QStringLiteral("UPDATE %1 SET ИмяПроекта = ? WHERE ИмяПроекта = 'Образец'").arg(t), {decomposed});
    }
    const QStringList hiddenSpec = savedSpec(hidden), decomposedSpec = savedSpec(decomposed);
    ASSERT_FALSE(hiddenSpec.isEmpty());
    ASSERT_GT(decomposedSpec.size(), hiddenSpec.size());
    closeAllQuestions();

    // Listed and loaded as they are stored.
    EXPECT_EQ(storage::savedProjectNames(storage::families()[0]), (QStringList{decomposed, hidden}));
    test::loadFromMenu(QStringLiteral("Лоток"), hidden);
    ASSERT_NE(tray(), nullptr);
    EXPECT_EQ(workingSpec(), hiddenSpec);
    EXPECT_EQ(app::panelText(7), QStringLiteral("1"));
    closeAllQuestions();
    test::loadFromMenu(QStringLiteral("Лоток"), decomposed);
    ASSERT_NE(tray(), nullptr);
    EXPECT_EQ(workingSpec(), decomposedSpec);
    EXPECT_EQ(app::panelText(7), QStringLiteral("2"));

    // The same letters typed whole are that project: asked, then overwritten, not doubled.
    tray()->TabStrip1->selectTab(2);
    msgs->expect(kOverwrite);
    msgs->expect(kSaved);
    saveFromButton(composed);
    EXPECT_EQ(storage::savedProjectNames(storage::families()[0]), (QStringList{composed, hidden}));
    EXPECT_EQ(savedSpec(composed), workingSpec());
    EXPECT_EQ(savedSteps(composed).size(), 8);
    EXPECT_TRUE(savedSteps(decomposed).isEmpty());
    EXPECT_TRUE(savedSpec(decomposed).isEmpty());
    EXPECT_EQ(savedSpec(hidden), hiddenSpec); // a name that only looks alike is another project
}

TEST_F(TrayStorageTest, ANameAnEarlierVersionSavedWithBlanksAroundItIsOverwrittenByTheSameNameTyped)
{
    // Earlier versions kept the blanks the user typed, and a no-break space as it was; the same
    // text typed now is saved trimmed, with plain spaces.
    twoSections();
    for (const QString &typed : {QStringLiteral(" Цех 2 "), QStringLiteral("Цех\u00A02")}) {
        SCOPED_TRACE(typed.toStdString());
        for (const char *table : {"Проект", "ПроектСпецификация"})
            db::execute(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(table)));
        msgs->expect(kSaved);
        saveFromButton(QStringLiteral("Образец"));
        for (const char *table : {"Проект", "ПроектСпецификация"})
            db::execute(QStringLiteral("UPDATE %1 SET ИмяПроекта = ? WHERE ИмяПроекта = 'Образец'")
                            .arg(QString::fromUtf8(table)),
                        {typed});
        ASSERT_EQ(storage::savedProjectNames(storage::families()[0]), QStringList{typed});

        msgs->expect(kOverwrite);
        msgs->expect(kSaved);
        saveFromButton(typed);
        EXPECT_TRUE(msgs->allAnswered());
        EXPECT_EQ(storage::savedProjectNames(storage::families()[0]), QStringList{QStringLiteral("Цех 2")});
        EXPECT_TRUE(savedSteps(typed).isEmpty());
        EXPECT_TRUE(savedSpec(typed).isEmpty());
        EXPECT_EQ(savedSpec(QStringLiteral("Цех 2")), workingSpec());
    }
}

namespace
{
// Another program holding the database's write lock, as long as it lives.
class OtherWriter
{
  public:
    explicit OtherWriter(const QString &file)
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        d.setDatabaseName(file);
        EXPECT_TRUE(d.open());
        EXPECT_TRUE(QSqlQuery(d).exec(QStringLiteral("BEGIN IMMEDIATE")));
    }
    ~OtherWriter()
    {
        {
            QSqlDatabase d = QSqlDatabase::database(kName, false);
            QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
            d.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }

  private:
    static inline const QString kName = QStringLiteral("other program");
};
} // namespace

TEST_F(TrayStorageTest, ARefusingDatabaseIsNamedWithoutTheStatementAndNothingIsHalfSaved)
{
    twoSections();
    // The other program is not waited for: the refusal comes at once.
    db::execute(QStringLiteral("PRAGMA busy_timeout = 0"));
    const QStringList working = workingSpec();
    const QStringList workingSteps = test::tableRows(QStringLiteral("ТекущийПроект"));

    const struct {
        const char *what;
        std::function<std::shared_ptr<void>()> refuse; // the refusal lasts as long as what it returns
        QString cause;
    } cases[] = {
        {"locked", [this] { return std::make_shared<OtherWriter>(dbPath); },
         QStringLiteral("база данных занята другой программой")},
        {"read-only",
         [] {
             db::execute(QStringLiteral("PRAGMA query_only = ON"));
             return std::shared_ptr<void>(nullptr,
                                          [](void *) { db::execute(QStringLiteral("PRAGMA query_only = OFF")); });
         },
         QStringLiteral("база данных доступна только для чтения")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            const std::shared_ptr<void> refusal = c.refuse();
            // The save of the dialog.
            tray()->cmdSave->runClickHandler();
            msgs->expect(QStringLiteral("Проект не сохранён: ") + c.cause);
            test::typeAndSave(kName);
            EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Сохранение..."));
            ASSERT_NE(test::saveDialog(), nullptr);
            test::saveDialog()->cmdCanSave->runClickHandler();
            QCoreApplication::processEvents();
            // The store of the active section before a new one.
            msgs->expect(QStringLiteral("Участок не сохранён: ") + c.cause);
            tray()->cmdNovUchast->runClickHandler();
            EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
        }
        EXPECT_EQ(test::rowCount(QStringLiteral("Проект")), 0);
        EXPECT_EQ(test::rowCount(QStringLiteral("ПроектСпецификация")), 0);
        EXPECT_EQ(workingSpec(), working);
        EXPECT_EQ(test::tableRows(QStringLiteral("ТекущийПроект")), workingSteps);
    }

    // Once the database takes writes again, the same save goes through whole.
    tray()->cmdSave->runClickHandler();
    msgs->expect(kSaved);
    test::typeAndSave(kName);
    EXPECT_EQ(savedSteps(kName).size(), 8);
}

TEST_F(TrayStorageTest, SaveDialogGoesWhenAnotherWindowBecomesActive)
{
    design(openTrayWindow(), QStringLiteral("6"), QStringLiteral("2"));
    tray()->cmdSave->runClickHandler();
    ASSERT_NE(test::saveDialog(), nullptr);
    test::saveDialog()->txtProjName->setText(kName);
    QCoreApplication::processEvents();
    ASSERT_NE(test::saveDialog(), nullptr);
    tray()->bringToFront();
    QCoreApplication::processEvents();
    EXPECT_EQ(test::saveDialog(), nullptr);
    EXPECT_EQ(test::rowCount(QStringLiteral("Проект")), 0);
}

// Behind "Проект успешно сохранен!" a new name leaves the dialog in view; an overwrite hides
// it, its frame included (an empty frame stayed on the screen). Then the wizard is the window
// the user works in.
TEST_F(TrayStorageTest, OverwriteReportsTheSaveWithTheDialogAndItsFrameHidden)
{
    class Watch : public test::ScriptedMessages
    {
      public:
        std::function<void(const QString &)> onShow;
        MsgAnswer show(const QString &text, const QString &title, platform::MsgIcon icon,
                       platform::MsgButtons buttons) override
        {
            if (onShow)
                onShow(text);
            return ScriptedMessages::show(text, title, icon, buttons);
        }
    };
    auto watch = std::make_shared<Watch>();
    msgs = watch;
    platform::setMessageService(watch);
    startMain();
    design(openTrayWindow(), QStringLiteral("6"), QStringLiteral("2"));
    bool dialogShown = false, frameShown = false;
    watch->onShow = [&](const QString &text) {
        if (text != kSaved)
            return;
        storage::frmSave *s = test::saveDialog();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->subWindow(), nullptr);
        dialogShown = !s->isHidden();
        frameShown = !s->subWindow()->isHidden();
    };
    const struct {
        const char *what;
        bool overwrite;
    } cases[] = {{"new name", false}, {"overwrite", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.overwrite)
            msgs->expect(kOverwrite);
        msgs->expect(kSaved);
        saveFromButton(kName);
        EXPECT_EQ(dialogShown, !c.overwrite);
        EXPECT_EQ(frameShown, !c.overwrite);
        EXPECT_EQ(test::saveDialog(), nullptr);
        ASSERT_NE(tray(), nullptr);
        EXPECT_EQ(platform::forms::mdiArea()->activeSubWindow(), tray()->subWindow());
    }
}

TEST_F(TrayStorageTest, SaveAndLoadDialogsOfferNoMinimiseOrMaximise)
{
    auto expectFixedFrame = [](platform::Form *dialog) {
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->subWindow(), nullptr);
        const Qt::WindowFlags flags = dialog->subWindow()->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        const QStringList menu = test::systemMenuEntries(dialog);
        EXPECT_TRUE(menu.contains(QStringLiteral("Close")));
        for (const char *absent : {"Size", "Minimize", "Maximize"})
            EXPECT_FALSE(menu.contains(QString::fromLatin1(absent))) << absent;
    };
    startMain();
    app::MDIForm1::instance()->LoadProject_Click();
    {
        SCOPED_TRACE("load");
        expectFixedFrame(test::loadDialog());
    }
    ASSERT_NE(test::loadDialog(), nullptr);
    test::loadDialog()->unload();
    design(openTrayWindow(), QStringLiteral("6"), QStringLiteral("2"));
    tray()->cmdSave->runClickHandler();
    SCOPED_TRACE("save");
    expectFixedFrame(test::saveDialog());
}

TEST_F(TrayStorageTest, LoadDialogRefusalsAndAKindWithoutProjects)
{
    startMain();
    app::MDIForm1::instance()->LoadProject_Click();
    storage::frmLoad *l = test::loadDialog();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(test::comboEntries(l->cboTypeProj), (QStringList{"Лоток", "Кабель-канал", "Труба", "Рукав"}));
    l->cmdLoad->runClickHandler(); // no kind chosen: nothing
    msgs->expect(QStringLiteral("У Вас нет сохранённых проектов!"));
    ASSERT_TRUE(l->cboTypeProj->selectText(QStringLiteral("Рукав")));
    EXPECT_EQ(l->cboNameLoad->count(), 0);
    msgs->expect(QStringLiteral("Вы не выбрали проект!"));
    l->cmdLoad->runClickHandler();
    EXPECT_EQ(test::loadDialog(), l);
    EXPECT_EQ(sections::container()->lblTproject->text(), QStringLiteral("Label1"));
}

} // namespace

namespace
{

TEST_F(TrayStorageTest, SectionCountAndChooserFromTheStoredCaptions)
{
    startMain();
    struct Case {
        QList<int> sections;
        QString count;
    };
    const Case cases[] = {{{1, 2, 5}, "5"}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "12"}, {{}, "1"}};
    for (const Case &c : cases) {
        db::execute(QStringLiteral("DELETE FROM ТекущийПроект"));
        for (int n : c.sections)
            db::execute(QStringLiteral("INSERT INTO ТекущийПроект (Участок, Шаг) VALUES (?, 1)"),
                        {QStringLiteral("Участок №%1").arg(n)});
        SaveLoad::FillSectionCombo();
        EXPECT_EQ(app::panelText(7), c.count);
        const QStringList items = test::comboEntries(sections::container()->cboPart);
        EXPECT_EQ(items.size(), c.count.toInt());
        EXPECT_EQ(items.last(), QStringLiteral("Участок №") + c.count);
    }
}

TEST_F(TrayStorageTest, LoadRefusedWhileAProjectOfAnotherKindIsOpen)
{
    design(openTrayWindow(), QStringLiteral("6"), QStringLiteral("2"));
    msgs->expect(kSaved);
    saveFromButton(kName);
    closeAllQuestions();
    // A conduit project opened from the menu while the dialog stayed open.
    app::MDIForm1::instance()->LoadProject_Click();
    storage::frmLoad *l = test::loadDialog();
    ASSERT_NE(l, nullptr);
    app::MDIForm1::instance()->NewProject_Click();
    auto *chooser = platform::forms::get<app::frmTypeProject>();
    chooser->optTypeRukav->setValue(true);
    chooser->cmdOk->runClickHandler();
    QCoreApplication::processEvents();
    ASSERT_TRUE(platform::forms::isLoaded(QStringLiteral("frmProjectRukav")));

    ASSERT_TRUE(l->cboTypeProj->selectText(QStringLiteral("Лоток")));
    ASSERT_TRUE(l->cboNameLoad->selectText(kName));
    msgs->expect(QStringLiteral("Вначале необходимо закрыть текущий проект!"));
    l->cmdLoad->runClickHandler();
    EXPECT_EQ(tray(), nullptr);
    EXPECT_EQ(sections::container()->lblTproject->text(), QStringLiteral("Рукав"));
    EXPECT_EQ(test::rowCount(QStringLiteral("ТекущийПроект")), 0);
}

} // namespace
