#include "output/OutputName.h"

QString FitNameStem(const QString& stem, const QString& rest)
{
    const int limit = kMaxFileNameBytes - kUniqueNameReserve - rest.toUtf8().size();
    QString fitted = stem;
    while (!fitted.isEmpty() && fitted.toUtf8().size() > limit) {
        fitted.chop(1);
        // Never half of a surrogate pair.
        if (!fitted.isEmpty() && fitted.at(fitted.size() - 1).isHighSurrogate())
            fitted.chop(1);
    }
    return fitted;
}
