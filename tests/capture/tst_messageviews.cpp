#include "snipvalewidgettest.h"

#include "capture/screenmessage.h"
#include "capture/toastcenter.h"
#include "capture/ui/screenmessagepanel.h"
#include "capture/ui/toasthost.h"
#include "platform/fake/fakeclock.h"

#include <QGuiApplication>
#include <QScreen>

class TestMessageViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenMessageFloatsAboveTheBottomAndHides()
    {
        FakeClock clock;
        ScreenMessage message(&clock);
        ScreenMessagePanel panel;
        message.setPresenter(&panel);
        message.showHUD(QStringLiteral("Clip Queue off"), QStringLiteral("square.stack.3d.up.slash"));
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.text(), QStringLiteral("Clip Queue off"));
        QVERIFY(panel.windowFlags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(panel.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(panel.geometry().bottom(), area.bottom() - 40);
        QVERIFY(qAbs(panel.geometry().center().x() - area.center().x()) <= 1);
        clock.advance(ScreenMessage::kShowMs);
        QTRY_VERIFY(!panel.isVisible()); // the fade runs in real time and ends hidden
        message.setPresenter(nullptr);
    }

    void toastHostFollowsTheCenter()
    {
        FakeClock clock;
        ToastCenter toasts(&clock);
        QWidget window;
        window.resize(400, 300);
        ToastHost host(&window, &toasts);
        window.show();
        QVERIFY(host.text().isEmpty());
        toasts.showToast(QStringLiteral("Copied"), QStringLiteral("checkmark.circle.fill"), false);
        QCOMPARE(host.text(), QStringLiteral("Copied"));
        QCOMPARE(host.geometry().bottom() + 1, window.height() - 18);
        clock.advance(ToastCenter::kShowMs);
        QVERIFY(host.text().isEmpty());
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestMessageViews)
#include "tst_messageviews.moc"
