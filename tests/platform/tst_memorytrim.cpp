// The trim that follows the user's input: a key press, a click or a wheel turn that reaches any object of
// the application asks for one, other events do not, and the request is carried out once its delay is over,
// the releases first.
#include "snipvaletest.h"

#include "platform/memorytrim.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

class TestMemoryTrim : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inputAsksForOneTrim()
    {
        MemoryTrim::followInput(QCoreApplication::instance());
        int released = 0;
        MemoryTrim::addRelease([&released] { ++released; });
        QObject target;
        QVERIFY(!MemoryTrim::pending());

        // What the application does by itself (timers, paints, posted work) is not the user's pause.
        QEvent timer(QEvent::Timer);
        QEvent paint(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&target, &timer);
        QCoreApplication::sendEvent(&target, &paint);
        QVERIFY(!MemoryTrim::pending());

        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        int trims = 0;
        for (QEvent *input : std::initializer_list<QEvent *>{&key, &click, &wheel}) {
            QCoreApplication::sendEvent(&target, input);
            QVERIFY2(MemoryTrim::pending(), qPrintable(QString::number(input->type())));
            QCOMPARE(released, trims);
            // Carried out once the delay is over, and not asked again by itself; what the caches let go of
            // goes back with it.
            QTRY_VERIFY_WITH_TIMEOUT(!MemoryTrim::pending(), 20'000);
            QCOMPARE(released, ++trims);
        }
    }
};

SNIPVALE_TEST_MAIN(TestMemoryTrim)
#include "tst_memorytrim.moc"
