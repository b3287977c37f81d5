#include "snipvalewidgettest.h"

#include "lockfixture.h"

#include "lock/ui/lockcard.h"
#include "lock/ui/lockprotected.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(LockScope)

namespace {

// A window whose whole content is covered: a line edit and a button.
struct CoveredWindow
{
    QWidget window;
    QWidget *content = new QWidget;
    QLineEdit *edit = new QLineEdit(content);
    QPushButton *button = new QPushButton(QStringLiteral("Act"), content);
    LockProtected *cover;
    int clicks = 0;

    CoveredWindow(LockScope scope, LockFixture &f)
    {
        auto *inner = new QVBoxLayout(content);
        inner->addWidget(edit);
        inner->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        cover = new LockProtected(scope, content, f.lock.get(), &f.defaults, &f.clock, &window);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(cover);
        window.resize(420, 320);
    }

    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowExposed(&window);
    }

    // Where Tab takes the focus, going round the window twice.
    QList<QWidget *> tabStops()
    {
        QList<QWidget *> stops;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            stops << QApplication::focusWidget();
        }
        return stops;
    }

    void clickButton()
    {
        const QPoint at = button->mapTo(&window, button->rect().center());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    }
};

} // namespace

class TestLockCover : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The switches, the cover's scope, then whether it covers, the card's title and the prompt 250 ms after
    // the window shows (empty: none).
    void cover_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<LockScope>("scope");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");

        QTest::newRow("switches off") << QStringList{} << LockScope::App << false << ""
                                      << "";
        QTest::newRow("history off, app cover") << QStringList{"history"} << LockScope::App << false << ""
                                                << "";
        QTest::newRow("app") << QStringList{"app"} << LockScope::App << true << "Snipvale is locked"
                             << "Unlock Snipvale";
        QTest::newRow("history") << QStringList{"history"} << LockScope::History << true
                                 << "Clipboard history is locked"
                                 << "Unlock your clipboard history";
        QTest::newRow("app lock covers the history")
            << QStringList{"app"} << LockScope::History << true << "Clipboard history is locked"
            << "Unlock your clipboard history";
        QTest::newRow("sensitive") << QStringList{"sensitive"} << LockScope::Sensitive << true
                                   << "Clipboard history is locked"
                                   << "Unlock your clipboard history";
    }

    void cover()
    {
        QFETCH(QStringList, switches);
        QFETCH(LockScope, scope);
        QFETCH(bool, covered);
        QFETCH(QString, title);
        QFETCH(QString, prompt);

        LockFixture f;
        f.switchOn(switches);
        CoveredWindow w(scope, f);
        QVERIFY(w.show());
        QCOMPARE(w.cover->isCovered(), covered);
        QCOMPARE(w.content->isVisible(), !covered);
        QCOMPARE(w.cover->card()->isVisible(), covered);

        const QList<QWidget *> stops = w.tabStops();
        QCOMPARE(stops.contains(w.edit), !covered);
        QCOMPARE(stops.contains(w.button), !covered);
        w.clickButton();
        QCOMPARE(w.clicks, covered ? 0 : 1);

        if (covered) {
            QCOMPARE(w.cover->card()->titleLabel()->text(), title);
            QCOMPARE(w.cover->card()->explanationLabel()->text(),
                     QStringLiteral("Use your password to continue."));
            QVERIFY(stops.contains(w.cover->card()->unlockButton()));
        }
        f.clock.advance(LockProtected::kAskDelayMs - 1);
        QVERIFY(f.auth.pendingReasons().isEmpty());
        f.clock.advance(1);
        QCOMPARE(f.auth.pendingReasons(), prompt.isEmpty() ? QStringList{} : QStringList{prompt});

        if (covered && scope != LockScope::Sensitive) { // the cover's prompt opens only the app's deadline
            f.auth.finish(OwnerAuth::Outcome::Success);
            QVERIFY(!w.cover->isCovered());
            QVERIFY(w.content->isVisible());
        }
    }

    // A window that is never shown, or hidden before the quarter second is up, is not asked for.
    void hiddenWindowGetsNoPrompt()
    {
        LockFixture f;
        f.switchOn({"history"});
        CoveredWindow never(LockScope::History, f);
        f.clock.advance(1000);
        QVERIFY(f.auth.pendingReasons().isEmpty());

        CoveredWindow w(LockScope::History, f);
        QVERIFY(w.show());
        f.clock.advance(100);
        w.window.hide();
        f.clock.advance(1000);
        QCOMPARE(f.auth.evaluations(), 0);
    }

    // Cancel leaves the card; closing the prompt gives the window back the focus, which does not ask again.
    // Another window's activation never asks; the Unlock button and later activations do.
    void cancelThenUnlockButton()
    {
        LockFixture f;
        f.switchOn({"history"});
        CoveredWindow w(LockScope::History, f);
        QWidget other;
        other.resize(100, 100);
        other.show();
        QVERIFY(w.show());
        f.clock.advance(LockProtected::kAskDelayMs);
        QCOMPARE(f.auth.evaluations(), 1);
        f.auth.finish(OwnerAuth::Outcome::Cancelled);
        QVERIFY(w.cover->isCovered());

        f.clock.advance(LockProtected::kAfterAuthQuietMs - 300);
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(&w.window);
        f.clock.advance(1000);
        QCOMPARE(f.auth.evaluations(), 1);

        QApplication::setActiveWindow(&other);
        f.clock.advance(1000);
        QCOMPARE(f.auth.evaluations(), 1);

        QTest::mouseClick(w.cover->card()->unlockButton(), Qt::LeftButton);
        QCOMPARE(f.auth.pendingReasons(), QStringList{"Unlock Snipvale"});
        f.auth.finish(OwnerAuth::Outcome::Cancelled);

        f.clock.advance(LockProtected::kAfterAuthQuietMs);
        QApplication::setActiveWindow(&w.window);
        f.clock.advance(LockProtected::kAskDelayMs);
        QCOMPARE(f.auth.pendingReasons(), QStringList{"Unlock your clipboard history"});
    }

    // When the grace runs out while the window is visible the card comes back, and the prompt follows.
    void graceEndingWhileVisible()
    {
        LockFixture f;
        f.switchOn({"history"});
        f.defaults.setValue(QStringLiteral("lockGraceSeconds"), 60);
        f.unlock();
        CoveredWindow w(LockScope::History, f);
        QVERIFY(w.show());
        w.edit->setFocus();
        f.clock.advance(59'000);
        QVERIFY(!w.cover->isCovered());
        QCOMPARE(f.auth.evaluations(), 1);
        f.clock.advance(1000);
        QVERIFY(w.cover->isCovered());
        QVERIFY(!w.content->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.cover->card()->unlockButton());
        f.clock.advance(LockProtected::kAskDelayMs);
        QCOMPARE(f.auth.pendingReasons(), QStringList{"Unlock your clipboard history"});
        f.auth.finish(OwnerAuth::Outcome::Success);
        QCOMPARE(QApplication::focusWidget(), w.edit); // back where it was
    }

    // The windows the content opened go while it is covered: a question such as "Delete 3 clips?" cannot be
    // answered and a sheet shows no clip; once unlocked they are back as they were, with their drafts. An
    // open menu is closed.
    void contentWindowsGoWhileCovered()
    {
        LockFixture f;
        f.switchOn({"history"});
        f.unlock();
        CoveredWindow w(LockScope::History, f);
        QVERIFY(w.show());
        auto *question = new QMessageBox(QMessageBox::Warning, QStringLiteral("Delete 3 clips?"),
                                         QStringLiteral("Delete 3 clips?"), QMessageBox::Cancel, w.content);
        question->open();
        auto *sheet = new QDialog(w.content);
        auto *draft = new QLineEdit(QStringLiteral("a draft"), sheet);
        sheet->open();
        auto *menu = new QMenu(w.content);
        menu->addAction(QStringLiteral("Copy"));
        menu->popup(w.window.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));

        f.lock->lockNow();
        QVERIFY(w.cover->isCovered());
        QVERIFY(!question->isVisible());
        QVERIFY(!sheet->isVisible());
        QVERIFY(!menu->isVisible());

        f.clock.advance(LockProtected::kAskDelayMs);
        QVERIFY(f.auth.finish(OwnerAuth::Outcome::Success));
        QVERIFY(!w.cover->isCovered());
        QVERIFY(question->isVisible());
        QVERIFY(sheet->isVisible());
        QCOMPARE(draft->text(), QStringLiteral("a draft"));
        QVERIFY(!menu->isVisible());
    }

    // A failure's text stands in red under the button until the next success.
    void lastErrorInRed()
    {
        LockFixture f;
        f.switchOn({"app"});
        CoveredWindow w(LockScope::App, f);
        QVERIFY(w.show());
        QLabel *error = w.cover->card()->errorLabel();
        QVERIFY(!error->isVisible());
        f.clock.advance(LockProtected::kAskDelayMs);
        f.auth.finish(OwnerAuth::Outcome::Failed, QStringLiteral("Authentication failure"));
        QVERIFY(error->isVisible());
        QCOMPARE(error->text(), QStringLiteral("Authentication failure"));
        const QColor red = error->palette().color(QPalette::WindowText);
        QVERIFY(red.red() > 200 && red.green() < 100 && red.blue() < 100);
        QTest::mouseClick(w.cover->card()->unlockButton(), Qt::LeftButton);
        f.auth.finish(OwnerAuth::Outcome::Success);
        QVERIFY(!error->isVisible());
    }

    // Switching a lock off uncovers at once; switching it on while locked covers.
    void followsTheSwitches()
    {
        LockFixture f;
        CoveredWindow w(LockScope::History, f);
        QVERIFY(w.show());
        QVERIFY(!w.cover->isCovered());
        f.switchOn({"history"});
        QVERIFY(w.cover->isCovered());
        f.defaults.setValue(kLockHistoryKey, false);
        QVERIFY(!w.cover->isCovered());
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestLockCover)
#include "tst_lockcover.moc"
