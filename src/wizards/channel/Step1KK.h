#pragma once
// Step 1 of the channel wizard: execution type, channel type, channel, lid and route length,
// the piece and lid counts and the channel and lid rows of the section list.
#include "platform/Controls.h"
#include "platform/ReportList.h"

#include <QLabel>
#include <cstdint>
#include <optional>

namespace Step1KK
{

inline const QString kDefaultPicture = QStringLiteral("\\Pictures\\КК\\Общая.jpg");

// A catalog product: name and article number.
struct Item {
    QString name;
    QString article;
    bool operator==(const Item &) const = default;
};

// Catalog queries.
QStringList executionTypes();
// Channels of an execution type, of one channel type when the type is not empty.
QList<Item> channelsOf(const QString &execution, const QString &type = QString());
QStringList channelTypesOf(const QString &execution);
QString executionPicture(const QString &execution);
QString typePicture(const QString &execution, const QString &type);
QStringList lidsOf(const QString &channel);
std::optional<Item> channelItem(const QString &channel);
// A lid by its own name, whatever channel it belongs to.
std::optional<Item> lidItem(const QString &lid);
// The product's picture path from КартинкиKK; the channel default when it has none.
QString productPicture(const QString &name);

// Channel pieces of 2 m for a route of this length: one per started 2 metres, at least one.
// nullopt when the text is no length above 0 (or one too long to count).
std::optional<std::int64_t> channelPieces(const QString &length);
// Lids: one per channel piece with a lid chosen, else "0".
QString lidCountText(bool lidWanted, const QString &lid, const QString &pieces);
// Why the step cannot be confirmed with these values; empty when it can.
QString refusalOf(const QString &length, const QString &channel, bool lidWanted, const QString &lid);

// The "kk" row and, with a lid, the "krush" row. Nothing for a channel the catalog lacks.
void addProductRows(platform::ReportModel &section, const QString &channel, bool lidWanted, const QString &lid,
                    const QString &pieces, const QString &lids, const QString &sectionCaption);

// Loads a picture by its "\…" path into an image control, the channel default when missing.
void LoadImageKK(QLabel *image, const QString &relative);

// Window procedures.
void FillExecutionTypesKK(platform::ComboBox *combo);
void FillProductListByExecutionKK(const QString &execution, platform::ReportListView *list,
                                  platform::ComboBox *typeCombo, QLabel *image, QLabel *box);
void FillProductListByTypeKK(const QString &execution, const QString &type, platform::ReportListView *list,
                             QLabel *image, QLabel *box);
void FillLidComboKK(const QString &channel, platform::ComboBox *lidCombo, platform::CheckBox *lidBox);
void ShowProductPictureKK(const QString &name, QLabel *image, QLabel *box);
void AddProductRowsKK(const QString &channel, platform::ReportListView *list, platform::CheckBox *lidBox,
                      platform::ComboBox *lidCombo, const QString &pieces, const QString &lids);
void ClearListItemsKK(platform::ReportListView *list);
void ComputeProductCountKK(platform::ValidatingEdit *length, QLabel *pieces);
void ComputeLidCountKK(platform::CheckBox *lidBox, platform::ComboBox *lidCombo, QLabel *pieces, QLabel *lids);

} // namespace Step1KK
