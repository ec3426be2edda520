// The layers hold: the application layer on top, the platform and the database layer at the
// bottom. Nothing below the application layer includes it, the platform includes nothing above
// itself and the database layer only the platform; neither of the two knows a window above them.
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// What a folder under src/ may include besides itself; empty: anything.
QStringList allowedBelow(const QString &layer)
{
    if (layer == QLatin1String("platform"))
        return {QStringLiteral("platform")};
    if (layer == QLatin1String("db"))
        return {QStringLiteral("db"), QStringLiteral("platform")};
    return {};
}

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every source under root, as paths relative to it.
QStringList sources(const QString &root)
{
    QStringList out;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// The file an include names, as the compiler finds it: a quoted name beside the including file
// first, then (any name) below the include root, the one root the sources are built with. The
// path is walked as the file system walks it ("x/../" needs a folder x) and returned relative to
// the root; empty for a header from outside (Qt, the system).
QString includedFile(const QDir &root, const QString &includer, const QString &name, bool quoted)
{
    QStringList candidates;
    if (quoted)
        candidates << QFileInfo(root.filePath(includer)).absolutePath() + QLatin1Char('/') + name;
    candidates << root.absolutePath() + QLatin1Char('/') + name;
    const QString rootPath = root.canonicalPath() + QLatin1Char('/');
    for (const QString &c : candidates) {
        const QFileInfo found(c);
        if (!found.isFile())
            continue;
        const QString real = found.canonicalFilePath();
        return real.startsWith(rootPath) ? real.mid(rootPath.size()) : QString();
    }
    return {};
}

// "sections/x.cpp includes app/y.h" for every include that reaches a layer above the includer's.
// The sources directly under root (main.cpp) and the application layer may include anything.
QStringList upwardIncludes(const QString &root)
{
    static const QRegularExpression include(QStringLiteral("^[ \\t]*#[ \\t]*include[ \\t]*([<\"])([^>\"]+)[>\"]"),
                                            QRegularExpression::MultilineOption);
    const QDir dir(root);
    QStringList wrong;
    for (const QString &relative : sources(root)) {
        const QString layer = relative.section(QLatin1Char('/'), 0, 0);
        if (!relative.contains(QLatin1Char('/')) || layer == QLatin1String("app"))
            continue;
        const QStringList allowed = allowedBelow(layer);
        for (auto m = include.globalMatch(readText(dir.filePath(relative))); m.hasNext();) {
            const QRegularExpressionMatch hit = m.next();
            const QString target = includedFile(dir, relative, hit.captured(2), hit.captured(1) == QLatin1String("\""));
            if (target.isEmpty())
                continue;
            const QString targetLayer = target.section(QLatin1Char('/'), 0, 0);
            const bool top = !target.contains(QLatin1Char('/')) || targetLayer == QLatin1String("app");
            if (top || (!allowed.isEmpty() && !allowed.contains(targetLayer)))
                wrong << relative + QStringLiteral(" includes ") + target;
        }
    }
    return wrong;
}

// "platform/x.cpp names frmY" for every window name of the layers above that the platform or the
// database layer writes as a string: those layers serve every window and single out none.
QStringList windowsNamedBelow(const QString &root)
{
    static const QRegularExpression formName(QStringLiteral("kFormName\\s*=\\s*QStringLiteral\\(\"(\\w+)\"\\)"));
    const QDir dir(root);
    QSet<QString> names{QStringLiteral("MDIForm1")};
    QStringList below;
    for (const QString &relative : sources(root)) {
        const QString layer = relative.section(QLatin1Char('/'), 0, 0);
        if (layer == QLatin1String("platform") || layer == QLatin1String("db"))
            below << relative;
        else
            for (auto m = formName.globalMatch(readText(dir.filePath(relative))); m.hasNext();)
                names.insert(m.next().captured(1));
    }
    QStringList wrong;
    for (const QString &relative : below) {
        const QString text = readText(dir.filePath(relative));
        for (const QString &name : names)
            if (text.contains(QLatin1Char('"') + name + QLatin1Char('"')))
                wrong << relative + QStringLiteral(" names ") + name;
    }
    return wrong;
}

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}

} // namespace

TEST(Layers, NoSourceIncludesALayerAboveItsOwn)
{
    const QString src = QStringLiteral(KANVELO_SOURCE_DIR);
    EXPECT_GT(sources(src).size(), 50);
    const QStringList wrong = upwardIncludes(src);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

TEST(Layers, ThePlatformAndTheDatabaseLayerNameNoWindowAboveThem)
{
    const QStringList wrong = windowsNamedBelow(QStringLiteral(KANVELO_SOURCE_DIR));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// The check reads an include in every form that reaches a file, and only the file it reaches.
TEST(Layers, TheCheckFindsAnIncludeInEveryFormItCanBeWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QStringLiteral("/src");
    writeFile(root + QStringLiteral("/app/Global.h"), "#pragma once\n");
    writeFile(root + QStringLiteral("/app/MDIForm1.h"), "#pragma once\n#include \"platform/Forms.h\"\n");
    writeFile(root + QStringLiteral("/db/Db.h"), "#pragma once\n#include \"platform/Forms.h\"\n");
    writeFile(root + QStringLiteral("/platform/Forms.h"), "#pragma once\n#include <QWidget>\n#include \"Twips.h\"\n");
    writeFile(root + QStringLiteral("/platform/Twips.h"), "#pragma once\n");
    writeFile(root + QStringLiteral("/wizards/Wizard.h"), "#pragma once\n");
    writeFile(root + QStringLiteral("/main.cpp"), "#include \"app/Global.h\"\n");
    struct Case {
        const char *file;
        QByteArray text;
        QString found; // empty: allowed
    };
    const QList<Case> cases = {
        {"sections/a.cpp", "#include \"app/Global.h\"\n", QStringLiteral("app/Global.h")},
        {"sections/b.cpp", "#include \"../app/Global.h\"\n", QStringLiteral("app/Global.h")},
        {"sections/c.cpp", "#include <app/Global.h>\n", QStringLiteral("app/Global.h")},
        {"sections/d.cpp", "#include \"wizards/../app/Global.h\"\n", QStringLiteral("app/Global.h")},
        {"sections/e.cpp", "  #  include   \"app/MDIForm1.h\" // the main window\n", QStringLiteral("app/MDIForm1.h")},
        {"sections/f.cpp", "#include \"../main.cpp\"\n", QStringLiteral("main.cpp")},
        {"platform/g.cpp", "#include \"../wizards/Wizard.h\"\n", QStringLiteral("wizards/Wizard.h")},
        {"platform/h.cpp", "#include \"../db/Db.h\"\n", QStringLiteral("db/Db.h")},
        {"platform/sub/i.cpp", "#include \"../Forms.h\"\n#include \"../../platform/Twips.h\"\n", {}},
        {"db/j.cpp", "#include <platform/Forms.h>\n#include \"Db.h\"\n#include <QString>\n", {}},
        {"sections/k.cpp", "#include \"wizards/Wizard.h\"\n#include \"../db/Db.h\"\n", {}},
        // A folder that is not there is not walked through: the compiler would not find the file.
        {"sections/l.cpp", "#include \"nowhere/../../app/Global.h\"\n", {}},
        {"app/m.cpp", "#include \"../wizards/Wizard.h\"\n", {}},
    };
    for (const Case &c : cases)
        writeFile(root + QLatin1Char('/') + QString::fromLatin1(c.file), c.text);
    QStringList expected;
    for (const Case &c : cases)
        if (!c.found.isEmpty())
            expected << QString::fromLatin1(c.file) + QStringLiteral(" includes ") + c.found;
    expected.sort(); // in the order of the files
    EXPECT_EQ(upwardIncludes(root), expected);

    writeFile(root + QStringLiteral("/wizards/frmWizard.h"),
              "static inline const QString kFormName = QStringLiteral(\"frmWizard\");\n");
    writeFile(root + QStringLiteral("/platform/n.cpp"),
              "bool f(QWidget *w) { return w->objectName() == \"frmWizard\"; }\n");
    writeFile(root + QStringLiteral("/db/o.cpp"), "// the frmWizard window's rows\n");
    EXPECT_EQ(windowsNamedBelow(root), QStringList({QStringLiteral("platform/n.cpp names frmWizard")}));
}
