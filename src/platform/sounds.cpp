/*
 * Supplies the fixed list of alert sound names, built on the first call and then handed out by
 * reference, so callers share one list.
 */
#include "platform/sounds.h"

const QStringList &Sounds::names()
{
    static const QStringList list{
        QStringLiteral("Pop"),   QStringLiteral("Tink"),      QStringLiteral("Glass"),
        QStringLiteral("Ping"),  QStringLiteral("Purr"),      QStringLiteral("Bottle"),
        QStringLiteral("Frog"),  QStringLiteral("Funk"),      QStringLiteral("Hero"),
        QStringLiteral("Morse"), QStringLiteral("Submarine"), QStringLiteral("Blow"),
        QStringLiteral("Basso"), QStringLiteral("Sosumi"),
    };
    return list;
}
