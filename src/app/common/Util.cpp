#include "common/Util.h"

Util::Util() = default;

QString Util::transformTemplateStr(QString text, QHash<QString, QString> values)
{
    QString result;
    QString name;
    bool inside = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('<')) {
            if (inside)
                break;
            inside = true;
            name.clear();
        } else if (ch == QLatin1Char('>')) {
            result += values.value(name);
            name.clear();
            inside = false;
        } else if (inside) {
            name += ch;
        } else {
            result += ch;
        }
    }
    return result;
}

QList<QRect> Util::getAllChildWindowRect(quint64, const QRect&)
{
    return {};
}

QString Util::toFileNameComponent(const QString& name)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    safe.reserve(name.size());
    for (const QChar ch : name) {
        const ushort code = ch.unicode();
        if (code < 0x20 || code == 0x7f || refused.contains(ch))
            safe += QLatin1Char('_');
        else
            safe += ch;
    }
    safe = safe.trimmed();
    int dots = 0;
    while (dots < safe.size() && safe.at(dots) == QLatin1Char('.'))
        ++dots;
    safe.remove(0, dots);
    safe = safe.trimmed();
    // Every character takes at least one byte.
    safe.truncate(kMaxFileNameComponentBytes);
    // Cut whole characters (a surrogate pair stays together) until the UTF-8
    // form fits.
    while (safe.toUtf8().size() > kMaxFileNameComponentBytes) {
        int cut = safe.size() - 1;
        if (cut > 0 && safe.at(cut).isLowSurrogate() && safe.at(cut - 1).isHighSurrogate())
            --cut;
        safe.truncate(cut);
    }
    return safe;
}
