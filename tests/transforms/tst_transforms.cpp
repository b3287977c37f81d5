#include "tst_transforms.h"

#include "platform/fake/fakeclock.h"
#include "snipvaletest.h"

#include <ctime>

void TestTransforms::initTestCase()
{
    // A fixed zone with summer time, written out so that no time-zone database is needed: dates come out
    // the same on every machine.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
}

void checkTransform(const QString &id, const QString &input, const QString &expected, const QString &error)
{
    const TextTransform *transform = TextTransform::byId(id);
    QVERIFY2(transform, qPrintable(id));
    const FakeClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    const TransformResult result = transform->apply(input, clock);
    if (error.isEmpty()) {
        QVERIFY2(result.isOk(), qPrintable(result.error().message()));
        QCOMPARE(result.text(), expected);
    } else {
        QVERIFY2(!result.isOk(), qPrintable(result.text()));
        QCOMPARE(result.error().message(), error);
    }
}

SNIPVALE_TEST_MAIN(TestTransforms)
