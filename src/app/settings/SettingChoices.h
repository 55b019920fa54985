#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The values "setting.ini" may hold: what the settings pages offer, shared by
// the pages that show them and the store that reads them back.
namespace SettingChoices {

const QStringList& VideoFormats();
const QList<int>& FrameRates();
const QStringList& AudioFormats();
const QList<int>& SampleRates();
const QList<int>& AudioBitRatesKbps();
constexpr int kBitsPerKbit = 1000;

// Whether a value read for the key of the group (an empty group for the
// top-level keys) is one the recorder can use. A key with a true or false
// default takes only a truth value; the keys the pages choose from take
// their choices; a colour a colour name. Keys of no known set (the hot keys,
// checked where they are parsed) are allowed as they are.
bool IsAllowed(const QString& group, const QString& key, const QVariant& value, const QVariant& fallback);
// The same for an entry of "record.ini" (as m_recordMap names it): a volume
// from 0 to 100, a switch a truth value.
bool IsAllowedRecordValue(const QString& entry, const QVariant& value, const QVariant& fallback);

} // namespace SettingChoices
