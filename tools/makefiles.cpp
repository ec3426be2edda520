// Lays out the program folder's pictures and documents: copies data/files/ as it is and
// draws the pictures and documents listed in data/files.txt. Every picture carries its
// title as image text ("Title"), which the program shows as a tooltip.
//
// A manifest: one line a file, fields separated by " | ":
//   picture | \Pictures\x.jpg | 320x200 | title | #rrggbb
//   arrow   | \Pictures\x.jpg | 40x155  | title | #rrggbb | left or right
//   pdf     | \Txt\x.pdf      | -       | title
//   xls     | \Txt\x.xls      | -       | title
//   banner  | \x.gif          | 468x60  | title | #rrggbb | slogan   (an animated GIF)
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

#include "GifWriter.h"

#include <xlsxwriter.h>

#include <cstdio>

// Maps a manifest path to a path under out. Backslashes become slashes and empty sections are
// dropped, so "\Pictures\x.jpg" with out "/o" gives "/o/Pictures/x.jpg".
static QString target(const QString &out, const QString &rel)
{
    QString r = rel;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return out + QLatin1Char('/') + r.section(QLatin1Char('/'), 0, -1, QString::SectionSkipEmpty);
}

// Stores the title as the "Title" text that the program reads back, and creates the parent folders
// before saving.
static bool savePicture(QImage &img, const QString &path, const QString &title)
{
    img.setText(QStringLiteral("Title"), title);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Only a .gif suffix selects the GIF writer; every other suffix is saved as JPEG at quality
    // 90.
    const char *format = suffix == QLatin1String("gif") ? "GIF" : "JPEG";
    return img.save(path, format, 90);
}

// Draws a coloured card with a border, a rounded silhouette in the upper half and the title in the
// lower part.
static bool drawPicture(const QString &path, const QSize &size, const QString &title, const QColor &color)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color.darker(160), 3));
    p.drawRect(img.rect().adjusted(2, 2, -3, -3));
    // A simple product silhouette so pictures are told apart at a glance.
    p.setBrush(color.lighter(130));
    // The silhouette spans 15–85% of the width and 25–55% of the height; on a 320x200 picture it
    // is the rectangle 48,50 to 272,110.
    p.drawRoundedRect(QRectF(size.width() * 0.15, size.height() * 0.25, size.width() * 0.7, size.height() * 0.3), 6, 6);
    // Black text on light colours, where lightness is above 140 of 255, and white text on darker
    // ones.
    p.setPen(color.lightness() > 140 ? Qt::black : Qt::white);
    // The caption in the lower part, as large as fits; a button-sized picture too small for a
    // readable caption goes without (its title is the button's tooltip).
    const QRectF box(4, size.height() * 0.6, size.width() - 8, size.height() * 0.38);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont f(QStringLiteral("DejaVu Sans"));
    // The start size is min(height/8, width/max(8, title length)*2), with 9 as the floor. For
    // 320x200 and a 20-character title that is min(25, 32) = 25. For a 40x155 button, 40/30*2 = 2,
    // so only 9 px is tried. Sizes go down to 9, and if none fits no caption is drawn.
    for (int px = std::max(9, std::min(size.height() / 8, size.width() / std::max<int>(8, title.size()) * 2)); px >= 9;
         --px) {
        f.setPixelSize(px);
        p.setFont(f);
        const QRectF need = p.boundingRect(box, flags, title);
        // The half-pixel slack keeps rounding in boundingRect from rejecting a size that fits
        // exactly.
        if (need.height() <= box.height() + 0.5 && need.width() <= box.width() + 0.5) {
            p.drawText(box, flags, title);
            break;
        }
    }
    p.end();
    return savePicture(img, path, title);
}

// An arrow button's picture: a triangle pointing left or right on the button colour.
// The main window's background: the maker's name and line of products along the top left,
// where the client area shows it, on a quiet field.
static bool drawBackground(const QString &path, const QSize &size, const QString &title, const QColor &color)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(44);
    p.setFont(f);
    p.setPen(color.darker(170));
    // The part of the title before the first ':' is the 44 px bold heading. Without a colon, the
    // whole title goes here.
    p.drawText(QRect(60, 40, size.width() - 120, 60), Qt::AlignLeft | Qt::AlignVCenter,
               title.section(QLatin1Char(':'), 0, 0));
    f.setBold(false);
    f.setPixelSize(22);
    p.setFont(f);
    // Everything after the first colon, trimmed, becomes the 22 px second line. It is empty when
    // the title has no colon.
    p.drawText(QRect(62, 100, size.width() - 120, 40), Qt::AlignLeft | Qt::AlignVCenter,
               title.section(QLatin1Char(':'), 1).trimmed());
    // Tray, channel, pipe and conduit outlines, faint.
    p.setPen(QPen(color.darker(125), 6));
    p.setBrush(Qt::NoBrush);
    // The outlines sit at fixed pixel positions and reach x = 794, so a narrower image cuts them
    // off.
    const int y = 190;
    p.drawRect(60, y, 220, 70); // tray
    p.drawLine(60, y + 20, 280, y + 20);
    p.drawRoundedRect(330, y, 160, 70, 10, 10); // channel
    p.drawEllipse(540, y, 70, 70);              // pipe
    p.drawEllipse(555, y + 15, 40, 40);
    for (int i = 0; i < 5; ++i) // conduit
        p.drawEllipse(660 + i * 26, y + 5, 30, 60);
    p.end();
    img.setText(QStringLiteral("Title"), title);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, "JPEG", 90);
}

// The triangle's tip is at 80% of the width (right) or 20% (left), and its back edge is at 25% or
// 75%. Its height is 0.9 times the width, centred. On a 40x155 right arrow it runs from x 10 to 32
// and y 59.5 to 95.5.
static bool drawArrow(const QString &path, const QSize &size, const QString &title, const QColor &color,
                      bool pointsRight)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color.darker(160), 2));
    p.drawRect(img.rect().adjusted(1, 1, -2, -2));
    const double w = size.width(), h = size.height();
    const double tip = pointsRight ? w * 0.8 : w * 0.2;
    const double back = pointsRight ? w * 0.25 : w * 0.75;
    const QPointF arrow[] = {{back, h / 2 - w * 0.45}, {tip, h / 2}, {back, h / 2 + w * 0.45}};
    p.setBrush(color.darker(190));
    p.setPen(Qt::NoPen);
    p.drawPolygon(arrow, 3);
    p.end();
    return savePicture(img, path, title);
}

// An animated banner: a light stripe runs across the colour while the title and the
// slogan take turns; the title is kept as the GIF's comment.
static bool drawBanner(const QString &path, const QSize &size, const QString &title, const QColor &color,
                       const QString &slogan)
{
    // Frames 0–2 show the title and frames 3–5 the slogan, while the stripe steps across the
    // banner.
    const int kFrames = 6;
    QList<gifwriter::Frame> frames;
    for (int i = 0; i < kFrames; ++i) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(color);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The stripe's centre moves by a sixth of the width each frame. At 468 px wide this gives
        // 39, 117, 195, 273, 351 and 429.
        const double x = size.width() * (i + 0.5) / kFrames;
        p.setPen(Qt::NoPen);
        p.setBrush(color.lighter(135));
        const QPointF stripe[] = {
            {x - 30, double(size.height())}, {x, 0}, {x + 40, 0}, {x + 10, double(size.height())}};
        p.drawPolygon(stripe, 4);
        p.setPen(QPen(color.darker(170), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(img.rect().adjusted(1, 1, -2, -2));
        // One line, as large as fits.
        const QString text = i < kFrames / 2 ? title : slogan;
        const QRect box = img.rect().adjusted(8, 4, -8, -4);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // Starts at two fifths of the height, which is 24 px for a 60 px banner, and shrinks until
        // the line fits the box. If nothing fits, the last size tried, 10 px, is kept.
        for (int px = std::max(10, size.height() * 2 / 5); px > 9; --px) {
            f.setPixelSize(px);
            if (QFontMetrics(f).horizontalAdvance(text) <= box.width())
                break;
        }
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, text);
        p.end();
        gifwriter::Frame frame;
        // gifwriter needs Format_Indexed8 with a colour table. Threshold dithering maps each pixel
        // straight to a palette colour without scattering noise.
        frame.image = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        // Frames 0 and 3, the first frame of the title and of the slogan, stay for 1.5 s. The
        // others last 0.4 s.
        frame.delayCs = i == 0 || i == kFrames / 2 ? 150 : 40;
        frames.append(frame);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    // The title is written as the GIF's comment extension. Success needs the open, a non-empty
    // write and the flush to all succeed.
    return out.open(QIODevice::WriteOnly) && out.write(gifwriter::write(size, frames, title)) > 0 && out.flush();
}

static bool writePdf(const QString &path, const QString &title)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter pdf(path);
    pdf.setTitle(title);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&pdf);
    QFont f(QStringLiteral("DejaVu Sans"), 18);
    p.setFont(f);
    // The title fills the top quarter of the page at 18 pt, and the fixed body text takes the next
    // half at 11 pt. Sizes are in the writer's device units.
    p.drawText(QRect(0, 0, pdf.width(), pdf.height() / 4), Qt::AlignCenter | Qt::TextWordWrap, title);
    f.setPointSize(11);
    p.setFont(f);
    p.drawText(QRect(0, pdf.height() / 4, pdf.width(), pdf.height() / 2),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Демонстрационный документ вымышленного производителя «Канвело»."));
    // end() reports whether painting into the PDF succeeded, and that becomes the result.
    return p.end();
}

// Writes a one-sheet workbook: the title in the first cell, a header row in the third row and one
// sample row under it.
static bool writeXls(const QString &path, const QString &title)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray p = QFile::encodeName(path);
    // The path is encoded with the local file-name encoding, as the C library expects. A null
    // workbook means it could not be created.
    lxw_workbook *wb = workbook_new(p.constData());
    if (!wb)
        return false;
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_string(ws, 0, 0, title.toUtf8().constData(), nullptr);
    worksheet_write_string(ws, 2, 0, "Старый артикул", nullptr);
    worksheet_write_string(ws, 2, 1, "Новый артикул", nullptr);
    worksheet_write_string(ws, 3, 0, "TBP7Q-NV-8-30", nullptr);
    worksheet_write_string(ws, 3, 1, "TBP7Q-NV-8-30A", nullptr);
    // The workbook is only written to disk on close, so a write failure shows up in this return
    // code.
    return workbook_close(wb) == LXW_NO_ERROR;
}

int main(int argc, char **argv)
{
    // The application is created before the argument check because it strips Qt's own options from
    // argc/argv, and fonts and painting on images need it.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: makefiles DATA_DIR OUT_DIR\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);

    // Files kept as they are.
    const QString staticRoot = data + QStringLiteral("/files");
    QDirIterator it(staticRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // The path below data/files is kept, so data/files/Pictures/a.jpg becomes
        // OUT/Pictures/a.jpg.
        const QString dst = out + src.mid(staticRoot.size());
        QDir().mkpath(QFileInfo(dst).absolutePath());
        // QFile::copy refuses to overwrite, so the old copy from an earlier run is removed first.
        QFile::remove(dst);
        if (!QFile::copy(src, dst)) {
            std::fprintf(stderr, "makefiles: cannot copy %s\n", qPrintable(src));
            return 1;
        }
    }

    // Every manifest data/files*.txt, in name order.
    const QStringList manifests = QDir(data).entryList({QStringLiteral("files*.txt")}, QDir::Files, QDir::Name);
    // Manifests run after the copying and in name order, so a drawn file at the same path replaces
    // a copied one, and later manifests replace earlier ones.
    for (const QString &manifest : manifests) {
        QFile list(data + QLatin1Char('/') + manifest);
        if (!list.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "makefiles: cannot read %s\n", qPrintable(manifest));
            return 1;
        }
        QTextStream in(&list);
        int line = 0;
        while (!in.atEnd()) {
            const QString l = in.readLine().trimmed();
            ++line;
            // Blank lines and lines starting with '#' are skipped. line still counts them, so
            // error messages give the 1-based line in the file.
            if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
                continue;
            // Fields are split only on " | " with a space on each side; a bare '|' stays inside
            // its field.
            const QStringList f = l.split(QStringLiteral(" | "));
            // Every kind needs four fields, including pdf and xls, whose size field is just "-".
            if (f.size() < 4) {
                std::fprintf(stderr, "makefiles: %s:%d: too few fields\n", qPrintable(manifest), line);
                return 1;
            }
            const QString kind = f[0].trimmed();
            const QString path = target(out, f[1].trimmed());
            const QString title = f[3].trimmed();
            bool ok = false;
            if (kind == QLatin1String("picture")) {
                const QStringList wh = f[2].trimmed().split(QLatin1Char('x'));
                // "320x200" splits at 'x' into width 320 and height 200. A missing part reads as
                // 0.
                const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
                // Only pictures have a default colour. The other drawn kinds require a colour that
                // QColor accepts.
                const QColor color(f.size() > 4 ? f[4].trimmed() : QStringLiteral("#d8dee9"));
                ok = size.isValid() && drawPicture(path, size, title, color);
            } else if (kind == QLatin1String("background")) {
                const QStringList wh = f[2].trimmed().split(QLatin1Char('x'));
                const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
                const QColor color(f.value(4).trimmed());
                ok = size.isValid() && color.isValid() && drawBackground(path, size, title, color);
            } else if (kind == QLatin1String("arrow")) {
                const QStringList wh = f[2].trimmed().split(QLatin1Char('x'));
                const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
                const QColor color(f.value(4).trimmed());
                ok = size.isValid() && color.isValid() &&
                     drawArrow(path, size, title, color, f.value(5).trimmed() == QLatin1String("right"));
            } else if (kind == QLatin1String("banner")) {
                const QStringList wh = f[2].trimmed().split(QLatin1Char('x'));
                const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
                const QColor color(f.value(4).trimmed());
                ok = size.isValid() && color.isValid() && drawBanner(path, size, title, color, f.value(5).trimmed());
            } else if (kind == QLatin1String("pdf")) {
                ok = writePdf(path, title);
            } else if (kind == QLatin1String("xls")) {
                ok = writeXls(path, title);
            }
            // An unknown kind leaves ok false, so it stops the run just like a failed drawing.
            // Files already written are left in place.
            if (!ok) {
                std::fprintf(stderr, "makefiles: %s:%d: cannot make %s\n", qPrintable(manifest), line,
                             qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
