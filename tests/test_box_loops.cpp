// What the program does after a message box, when the box's own event loop has let another window
// go: the save dialog goes as soon as another child window becomes the active one, and the
// activation can move while a question of the project's window is up.
#include "StorageTestSupport.h"
#include "TubeTestSupport.h"

#include <QMdiArea>
#include <QPointer>

using platform::MsgAnswer;
using wizards::pipe::frmProjectTrube;

namespace
{

const QString kExitQuestion = QStringLiteral("Несохранённый проект будет потерян!\r Вы хотите выйти?");
const QString kSaveQuestion = QStringLiteral("Вы хотите сохранить проект?");
const QString kCloseQuestion = QStringLiteral("Вы хотите закрыть проект?");

class BoxLoopTest : public test::TubeTest
{
  protected:
    void SetUp() override
    {
        test::TubeTest::SetUp();
        test::useFixedWallClock();
    }

    // A pipe project at step 2 with one accessory, and its save dialog open over it.
    frmProjectTrube *pipeWithSaveDialog()
    {
        frmProjectTrube *w = openPipeWindow();
        if (!w)
            return nullptr;
        choosePipe(w, QStringLiteral("Гладкая жёсткая"), QStringLiteral("ПВХ"),
                   QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм"));
        type(w->txtDlinaTrassuTrube, QStringLiteral("10"));
        w->cmdYes1Trube->runClickHandler();
        w->lvwAksTrube_ItemClick(2);
        type(w->txtKolAksTrube, QStringLiteral("2"));
        w->cmdAksTrube->runClickHandler();
        w->cmdYes2Trube->runClickHandler();
        w->cmdSaveTrube->runClickHandler();
        QCoreApplication::processEvents();
        return w;
    }

    // The project's window becomes the active child window while a box is up (a click on its
    // title bar): the save dialog's own rule lets it go.
    static std::function<void()> activate(frmProjectTrube *w)
    {
        return [w = QPointer<frmProjectTrube>(w)] {
            ASSERT_TRUE(w);
            platform::forms::mdiArea()->setActiveSubWindow(w->subWindow());
        };
    }
};

// The main window's close, refused at its question, hands the close on to each loaded window in
// turn. The save dialog, loaded after the project's window, goes while the project asks its first
// question: the round goes on past it.
TEST_F(BoxLoopTest, ExitRefusedGoesOnPastTheSaveDialogThatWentDuringTheProjectsQuestion)
{
    frmProjectTrube *w = pipeWithSaveDialog();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(test::saveDialog(), nullptr);
    const QPointer<storage::frmSave> dialog = test::saveDialog();
    msgs->expect(kExitQuestion, MsgAnswer::Cancel);
    msgs->expect(kSaveQuestion, MsgAnswer::Cancel, activate(w));
    msgs->expect(kCloseQuestion, MsgAnswer::Cancel);
    app::MDIForm1::instance()->close();
    EXPECT_TRUE(msgs->allAnswered());
    EXPECT_EQ(exitHook->code, -1);
    EXPECT_EQ(test::saveDialog(), nullptr);
    EXPECT_TRUE(test::waitUntil([&] { return dialog.isNull(); }));
    EXPECT_EQ(platform::forms::peek<frmProjectTrube>(), w);
    EXPECT_TRUE(app::MDIForm1::instance()->isVisible());
}

// The project's own close questions, by its close box, while the save dialog is open: the dialog
// goes while the first question is up, and an "OK" to saving opens the save dialog afresh.
TEST_F(BoxLoopTest, SaveAnswerToTheCloseQuestionOpensTheSaveDialogThatWentMeanwhile)
{
    frmProjectTrube *w = pipeWithSaveDialog();
    ASSERT_NE(w, nullptr);
    const QPointer<storage::frmSave> dialog = test::saveDialog();
    ASSERT_FALSE(dialog.isNull());
    msgs->expect(kSaveQuestion, MsgAnswer::Ok, activate(w));
    w->requestClose();
    EXPECT_TRUE(msgs->allAnswered());
    storage::frmSave *again = test::saveDialog();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, dialog.data());
    EXPECT_TRUE(test::waitUntil([&] { return dialog.isNull(); }));
    EXPECT_TRUE(again->subWindow()->isVisible());
    EXPECT_EQ(platform::forms::peek<frmProjectTrube>(), w);
    // Saved from the new dialog, the project closes, as the close question asked.
    msgs->expect(QStringLiteral("Проект успешно сохранен!"));
    test::typeAndSave(QStringLiteral("Base"));
    EXPECT_EQ(test::rowCount(QStringLiteral("ПроектТруба")), 2);
    EXPECT_EQ(platform::forms::peek<frmProjectTrube>(), nullptr);
}

} // namespace
