// The About box: its texts, its keys, the maker's link and the system-information tool.
#include "TestSupport.h"

#include "app/MDIForm1.h"
#include "app/frmAbout.h"
#include "platform/Forms.h"
#include "platform/Twips.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using platform::forms::isLoaded;
using platform::forms::peek;

// Each case starts with the main window shown. PATH is saved before any case changes it and put
// back in TearDown, so later tests search the same folders.
class AboutTest : public test::AppTest
{
  protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m = startMain();
        path = qgetenv("PATH");
    }
    void TearDown() override
    {
        qputenv("PATH", path);
        AppTest::TearDown();
    }
    // Opens the box through the main window's menu handler and returns the loaded form, or null
    // when none loaded.
    app::frmAbout *open()
    {
        m->Vers_Click();
        return peek<app::frmAbout>();
    }
    app::MDIForm1 *m = nullptr;
    QByteArray path;
};

TEST_F(AboutTest, TitleVersionContactsAndTheMakersLink)
{
    auto *a = open();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->subWindow(), nullptr); // not a child of the main window's client area
    EXPECT_TRUE(a->isWindow());
    // The expected size is the box's twip size converted to pixels, so it holds at any scaling the
    // conversion applies.
    EXPECT_EQ(a->size(), platform::TwipRect({0, 0, 5730, 3555}).toPx().size());
    EXPECT_EQ(a->lblTitle->text(), QStringLiteral("Kanvelo"));
    EXPECT_EQ(a->lblVersion->text(), QStringLiteral("Version 2.5.19"));
    const QStringList contact = a->lblDescription->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(contact.size(), 3);
    EXPECT_EQ(contact[0], QStringLiteral("Свяжитесь с нами: "));
    EXPECT_FALSE(a->lblDisclaimer->text().isEmpty());
    EXPECT_EQ(a->cmdSysInfo->text(), QStringLiteral("&System Info..."));
    // The two separator lines, one under the other, across the box between the link and the
    // notice, clear of every other control.
    EXPECT_EQ(a->Line1[0]->objectName(), QStringLiteral("Line1_0"));
    EXPECT_EQ(a->Line1[1]->objectName(), QStringLiteral("Line1_1"));
    // The second line starts exactly where the first ends, directly below it with no gap.
    EXPECT_EQ(a->Line1[1]->y(), a->Line1[0]->y() + a->Line1[0]->height());
    for (QFrame *line : a->Line1) {
        EXPECT_FALSE(line->isHidden());
        EXPECT_TRUE(a->rect().contains(line->geometry()));
        EXPECT_GT(line->width(), a->width() * 9 / 10);
        EXPECT_GE(line->y(), a->lblURL->geometry().bottom());
        EXPECT_LE(line->geometry().bottom(), a->lblDisclaimer->y());
        for (QWidget *c : std::initializer_list<QWidget *>{a->picIcon, a->lblTitle, a->lblVersion, a->lblDescription,
                                                           a->lblDisclaimer, a->lblURL, a->cmdOK, a->cmdSysInfo})
            EXPECT_FALSE(line->geometry().intersects(c->geometry())) << c->objectName().toStdString();
    }
    EXPECT_NE(a->Line1[0]->palette().color(QPalette::Window), a->Line1[1]->palette().color(QPalette::Window));

    // The fake opener only records the link it is given.
    test::userClick(a->lblURL);
    EXPECT_EQ(opener->opened, QStringList({app::frmAbout::kMakerUrl}));
    // Not modal: the menu still works while it is open.
    m->Kat_Click();
    EXPECT_TRUE(isLoaded(QStringLiteral("frmAbout")));
}

TEST_F(AboutTest, EnterAndEscapeCloseIt)
{
    // Each key gets a freshly opened box, since each one closes it.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        auto *a = open();
        ASSERT_NE(a, nullptr);
        QTest::keyClick(a, key);
        EXPECT_FALSE(isLoaded(QStringLiteral("frmAbout"))) << key;
    }
    auto *a = open();
    // The OK button's handler closes it as well.
    a->cmdOK->runClickHandler();
    EXPECT_FALSE(isLoaded(QStringLiteral("frmAbout")));
}

TEST_F(AboutTest, SystemInformationToolOrItsMessage)
{
    QTemporaryDir bin;
    // Looked up before PATH changes, so the script below can name touch by its full path.
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    ASSERT_FALSE(touch.isEmpty());
    // From here on only the empty folder is searched; TearDown restores PATH.
    qputenv("PATH", QFile::encodeName(bin.path()));
    auto *a = open();
    // No tool anywhere; Enter on the focused button presses that button.
    msgs->expect(QStringLiteral("System Information Is Unavailable At This Time"));
    a->cmdSysInfo->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    // Exactly one box came, and the About box stays open behind it.
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("Kanvelo"));
    EXPECT_EQ(msgs->shown[0].icon, platform::MsgIcon::None);
    EXPECT_TRUE(isLoaded(QStringLiteral("frmAbout")));

    // A desktop's system-information program is started.
    const QString marker = bin.filePath(QStringLiteral("started"));
    // A script under a name the program looks for; when run, it creates the marker file through
    // touch.
    QFile tool(bin.filePath(QStringLiteral("kinfocenter")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write(QStringLiteral("#!/bin/sh\n'%1' '%2'\n").arg(touch, marker).toUtf8());
    tool.close();
    // Without the execute bit the script could not be started.
    tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    a->cmdSysInfo->runClickHandler();
    // The tool runs apart from the program, so the test waits for its marker, up to kWaitMs.
    EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(marker); }));
    // A tool that is found brings no second message.
    EXPECT_EQ(msgs->shown.size(), 1u);
}
