// The layers hold: the application layer on top, the platform and the database layer at the
// bottom. Nothing below the application layer includes it, the platform includes nothing above
// itself and the database layer only the platform.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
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

} // namespace

TEST(Layers, NoSourceIncludesALayerAboveItsOwn)
{
    const QString src = QStringLiteral(KANVELO_SOURCE_DIR);
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^/\"]+)/"),
                                            QRegularExpression::MultilineOption);
    QStringList wrong;
    int files = 0;
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(src.size() + 1);
        const QString layer = relative.section(QLatin1Char('/'), 0, 0);
        if (!relative.contains(QLatin1Char('/')) || layer == QLatin1String("app"))
            continue; // main.cpp and the application layer may include anything
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        const QString text = QString::fromUtf8(f.readAll());
        const QStringList allowed = allowedBelow(layer);
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target == QLatin1String("app") || (!allowed.isEmpty() && !allowed.contains(target)))
                wrong << relative + QStringLiteral(" includes ") + target + QStringLiteral("/");
        }
    }
    EXPECT_GT(files, 50);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}
