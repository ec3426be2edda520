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

    // The test's code has returned to the event loop: what it left to do is done.
    static void backInTheEventLoop()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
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

// A window the program unloads while a message box is up leaves the screen and the loaded
// windows at once, but its object and its frame stay until the box has closed and the code that
// opened it has returned to the event loop: that code can still look at them.
TEST_F(BoxLoopTest, AWindowUnloadedWhileABoxIsUpStaysAnObjectUntilTheCodeAfterTheBoxHasReturned)
{
    frmProjectTrube *w = pipeWithSaveDialog();
    ASSERT_NE(w, nullptr);
    const QPointer<storage::frmSave> dialog = test::saveDialog();
    ASSERT_FALSE(dialog.isNull());
    dialog->txtProjName->setText(QStringLiteral("Base"));
    const QPointer<QMdiSubWindow> frame = dialog->subWindow();
    const QString text = QStringLiteral("Ящик программы");
    msgs->expect(text, MsgAnswer::Ok, [&] {
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->unload());
    });
    platform::msgBox(text);
    EXPECT_TRUE(msgs->allAnswered());
    // The code after the box.
    ASSERT_FALSE(dialog.isNull());
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(test::saveDialog(), nullptr);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(dialog->txtProjName->text(), QStringLiteral("Base"));
    backInTheEventLoop();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(frame.isNull());
}

// An unload the program asks while a window asks its own question waits: the window stays loaded
// through that question and the next one it asks right after, and goes once the last has closed
// and the code that asked them has returned to the event loop (the project's window, asked to
// unload during the first of its two close questions).
TEST_F(BoxLoopTest, AnUnloadAskedDuringTheFirstOfTwoQuestionsRunsAfterTheSecond)
{
    frmProjectTrube *w = openPipeWindow();
    ASSERT_NE(w, nullptr);
    const QPointer<frmProjectTrube> window = w;
    const auto stillLoaded = [&] {
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(platform::forms::peek<frmProjectTrube>(), window.data());
        EXPECT_FALSE(window->isUnloading());
        EXPECT_FALSE(window->subWindow()->isHidden());
    };
    msgs->expect(kSaveQuestion, MsgAnswer::Cancel, [&] {
        ASSERT_FALSE(window.isNull());
        EXPECT_FALSE(window->unload()) << "unloaded while its question is up";
        stillLoaded();
    });
    msgs->expect(kCloseQuestion, MsgAnswer::Cancel, stillLoaded);
    EXPECT_FALSE(w->requestClose());
    EXPECT_TRUE(msgs->allAnswered());
    stillLoaded();
    backInTheEventLoop();
    EXPECT_EQ(platform::forms::peek<frmProjectTrube>(), nullptr) << "the unload asked meanwhile never ran";
    EXPECT_TRUE(window.isNull());
}

// The save dialog left for the project's window while its overwrite question is up (the save
// dialog's own rule unloads it) stays through its questions: answered OK, it saves, says so with
// the dialog still there, and goes; answered Cancel, it goes once the code that asked has returned
// to the event loop.
TEST_F(BoxLoopTest, TheSaveDialogLeftDuringItsOverwriteQuestionStaysThroughItsQuestions)
{
    const QString kOverwrite = QStringLiteral("Уже существуе! Переписать?");
    const QString kSaved = QStringLiteral("Проект успешно сохранен!");
    frmProjectTrube *w = pipeWithSaveDialog();
    ASSERT_NE(w, nullptr);
    msgs->expect(kSaved);
    test::typeAndSave(QStringLiteral("Base"));
    ASSERT_EQ(test::saveDialog(), nullptr);

    for (const MsgAnswer answer : {MsgAnswer::Ok, MsgAnswer::Cancel}) {
        SCOPED_TRACE(answer == MsgAnswer::Ok ? "OK" : "Cancel");
        w->cmdSaveTrube->runClickHandler();
        QCoreApplication::processEvents();
        const QPointer<storage::frmSave> dialog = test::saveDialog();
        ASSERT_FALSE(dialog.isNull());
        const auto stillThere = [&] {
            EXPECT_EQ(test::saveDialog(), dialog.data());
            ASSERT_FALSE(dialog.isNull());
            EXPECT_FALSE(dialog->isUnloading());
        };
        msgs->expect(kOverwrite, answer, activate(w));
        if (answer == MsgAnswer::Ok)
            msgs->expect(kSaved, MsgAnswer::Ok, stillThere);
        dialog->txtProjName->setText(QStringLiteral("Base"));
        dialog->cmdOkSave->runClickHandler();
        EXPECT_TRUE(msgs->allAnswered());
        if (answer == MsgAnswer::Cancel)
            stillThere();
        backInTheEventLoop();
        EXPECT_EQ(test::saveDialog(), nullptr);
        EXPECT_TRUE(dialog.isNull());
    }
    EXPECT_EQ(test::rowCount(QStringLiteral("ПроектТруба")), 2);
}

} // namespace
