#pragma once

// Walks a window shown in the pseudo-language and lists what a translator would miss: every visible text that
// did not come from the catalogue (it is not wrapped in ⟦…⟧), and every label or button cut off at the
// lengthened size although its layout could have wrapped or grown it.

#include "settings/languagesettingssection.h"
#include "style/theme.h"
#include "views/viewpaint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSysInfo>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

namespace Pseudo {

inline void install()
{
    static QTranslator translator;
    static const bool loaded = translator.load(QStringLiteral(SNIPVALE_PSEUDO_CATALOGUE));
    Q_ASSERT_X(loaded, "Pseudo::install", SNIPVALE_PSEUDO_CATALOGUE);
    if (loaded)
        QCoreApplication::installTranslator(&translator);
}

// Lets the layouts settle: fonts applied and texts filled in after the first showing post further layout
// passes.
inline void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A text that needs no translation by its nature: no letters but in numbers with their units (sizes as the
// locale writes them, "—"); one word that is an id, a path or an address ("com.example.app", "/tmp/…",
// "snipvale.org") or a keyword in capitals; a date or time; the product's name; a name the desktop gives (a
// font family, this computer's name); or a language's own name in the language table.
inline bool staysAsItIs(const QString &text)
{
    static const QRegularExpression units(QStringLiteral("\\d[\\d.,\\s]*(bytes|byte|[KMGTPE]i?B|B)\\b"));
    QString rest = text;
    rest.remove(units);
    if (std::none_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); }))
        return true;
    static const QRegularExpression identifier(QStringLiteral("^[^\\s]*[./:@][^\\s]*$"));
    // One word in capitals is a protocol's keyword or a key ("POST", "GET", "F5"), and a colour may be shown
    // in its hex notation.
    static const QRegularExpression keyword(QStringLiteral("^([A-Z][A-Z0-9]+|#[0-9A-Fa-f]{3,8})$"));
    if (identifier.match(text).hasMatch() || keyword.match(text).hasMatch())
        return true;
    // A date or time as the interface language's locale writes it: digits, month and day names, AM and PM.
    const QLocale locale = Theme::appLocale();
    QString date = text;
    for (int i = 1; i <= 12; ++i) {
        date.remove(locale.monthName(i, QLocale::LongFormat))
            .remove(locale.monthName(i, QLocale::ShortFormat));
        if (i <= 7)
            date.remove(locale.dayName(i, QLocale::LongFormat))
                .remove(locale.dayName(i, QLocale::ShortFormat));
    }
    date.remove(locale.amText()).remove(locale.pmText());
    if (date.contains(QRegularExpression(QStringLiteral("\\d"))) &&
        std::none_of(date.cbegin(), date.cend(), [](QChar c) { return c.isLetter(); }))
        return true;
    // The product's own name is a name (its menu is "&Snipvale" in every language).
    if (QString(text).remove(u'&') == QLatin1StringView("Snipvale"))
        return true;
    if (text == QSysInfo::machineHostName() || QFontDatabase::families().contains(text))
        return true;
    for (const auto &language : LanguageSettingsSection::languages()) {
        if (text == language.name)
            return true;
    }
    return false;
}

// Records the strings a widget paints itself (delegates' rows and cards, chips, badges): rendered onto this
// device, every run of text drawn lands here with its place, and the runs of one line that touch are joined
// again, since a font fallback splits a string into several runs.
class PaintedTexts : public QPaintDevice
{
public:
    explicit PaintedTexts(QSize size)
        : m_size(size)
    { }
    ~PaintedTexts() override = default;

    QPaintEngine *paintEngine() const override { return &m_engine; }

    QStringList texts() const
    {
        QStringList out;
        const Run *previous = nullptr;
        for (const Run &run : m_engine.runs) {
            if (previous && std::abs(previous->baseline - run.baseline) < 0.5 &&
                std::abs(previous->end - run.start) < 2.0)
                out.last() += run.text;
            else
                out << run.text;
            previous = &run;
        }
        return out;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    struct Run
    {
        qreal baseline;
        qreal start;
        qreal end;
        QString text;
    };
    class Engine : public QPaintEngine
    {
    public:
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        { }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                transform = state.transform();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        // The base class draws polygons and points through each other; nothing but text is wanted here.
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
        void drawPath(const QPainterPath &) override { }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            const QPointF at = transform.map(p);
            runs.append({at.y(), at.x(), at.x() + item.width(), item.text()});
        }
        Type type() const override { return QPaintEngine::User; }

        QTransform transform;
        QList<Run> runs;
    };
    QSize m_size;
    mutable Engine m_engine;
};

inline QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

struct Report
{
    QStringList escaped;
    QStringList cut;
    QSet<QString> ids;
    QSet<QString> userData; // what the test put in as the user's (a login name, a clip's text)
    int seen = 0; // texts looked at, so that a walk that found nothing fails

    void text(const QWidget *w, const char *what, const QString &raw)
    {
        const QString t = plain(raw).trimmed();
        seen += t.isEmpty() ? 0 : 1;
        // A widget named for an id shows one (or its form).
        if (w->objectName().endsWith(u"Id"))
            return;
        if (t.isEmpty() || t.contains(u'⟦') || ids.contains(t) || userData.contains(t) || staysAsItIs(t))
            return;
        escaped << QStringLiteral("%1 %2 (%3): %4")
                       .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                            QString::fromLatin1(what), t.left(80));
    }

    void cutOff(const QWidget *w, const QString &t, QSize has, QSize needs)
    {
        cut << QStringLiteral("%1 %2: %3 has %4×%5, needs %6×%7")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), plain(t).left(60))
                   .arg(has.width())
                   .arg(has.height())
                   .arg(needs.width())
                   .arg(needs.height());
    }

    void actions(const QWidget *w, const QList<QAction *> &list)
    {
        for (QAction *a : list) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            text(w, "action", a->text());
            if (a->menu())
                actions(a->menu(), a->menu()->actions());
        }
    }

    void items(const QWidget *w, const QAbstractItemModel *model, int limit = 50)
    {
        for (int row = 0; row < std::min(model->rowCount(), limit); ++row) {
            const QModelIndex index = model->index(row, 0);
            text(w, "item", index.data(Qt::DisplayRole).toString());
            text(w, "item tooltip", index.data(Qt::ToolTipRole).toString());
        }
    }

    // What the widgets this walk cannot read paint themselves (views' delegates, painted chips and badges):
    // each is rendered alone, without its children, and every line of text it draws is looked at. Labels,
    // buttons, fields and tabs are read above, and what a text field holds is the user's.
    void painted(QWidget *window)
    {
        // Cards and rows are drawn through kept pictures; straight, their texts reach the device.
        ViewPaint::setLayersKept(false);
        const auto keepAgain = qScopeGuard([] { ViewPaint::setLayersKept(true); });
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *w : std::as_const(widgets)) {
            if ((!w->isVisibleTo(window) && w != window) || (w->isWindow() && w != window) || isRead(w))
                continue;
            PaintedTexts device(w->size());
            w->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
            for (const QString &line : device.texts())
                paintedLine(w, line.trimmed());
        }
    }

    static bool isRead(const QWidget *w)
    {
        for (const QWidget *p = w; p; p = p->parentWidget()) {
            if (qobject_cast<const QLabel *>(p) || qobject_cast<const QAbstractButton *>(p) ||
                qobject_cast<const QLineEdit *>(p) || qobject_cast<const QPlainTextEdit *>(p) ||
                qobject_cast<const QTextEdit *>(p) || qobject_cast<const QComboBox *>(p) ||
                qobject_cast<const QTabBar *>(p))
                return true;
            if (p->isWindow())
                break;
        }
        return false;
    }

    void paintedLine(const QWidget *w, const QString &t)
    {
        // Every letter of a text from the catalogue is accented: a line with no plain letter, or with
        // accented ones beside an inserted name or path, is (part of) a translated text.
        static const QString accented = QStringLiteral(
            "àƀçđéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ");
        if (std::none_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetter() && c.unicode() < 128; }) ||
            std::any_of(t.cbegin(), t.cend(), [](QChar c) { return accented.contains(c); }))
            return;
        // The user's own texts may be drawn cut off.
        QString shortened = t;
        if (shortened.endsWith(u'…'))
            shortened.chop(1);
        const auto holds = [&shortened](const QString &data) {
            return data.contains(shortened);
        };
        if (std::any_of(userData.cbegin(), userData.cend(), holds) ||
            std::any_of(ids.cbegin(), ids.cend(), holds))
            return;
        text(w, "painted", t);
    }

    // Everything visible in window.
    void walk(QWidget *window)
    {
        text(window, "window title", window->windowTitle());
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        // A label named for an id shows one, and a name that falls back to that id shows it too.
        for (QWidget *w : std::as_const(widgets)) {
            if (auto *label = qobject_cast<QLabel *>(w); label && label->objectName().endsWith(u"Id"))
                ids.insert(label->text());
        }
        for (QWidget *w : widgets) {
            if (!w->isVisibleTo(window) && w != window)
                continue;
            if (w->isWindow() && w != window)
                continue;
            text(w, "tooltip", w->toolTip());
            text(w, "accessible name", w->accessibleName());
            text(w, "accessible description", w->accessibleDescription());
            actions(w, w->actions());
            if (auto *label = qobject_cast<QLabel *>(w)) {
                // Key caps name keys as the keyboard writes them.
                if (label->inherits("KeyChip") || label->objectName() == QLatin1String("keyCap"))
                    continue;
                text(w, "text", label->text());
                checkLabel(label);
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                // A standard button's text is Qt's own, from Qt's catalogue, and so is a message box's
                // "Show Details...".
                auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget());
                const bool qts = (box && box->standardButton(button) != QDialogButtonBox::NoButton) ||
                    (qobject_cast<QMessageBox *>(window) &&
                     (button->text() == QMessageBox::tr("Show Details...") ||
                      button->text() == QMessageBox::tr("Hide Details...")));
                if (!qts)
                    text(w, "text", button->text());
                if (auto *push = qobject_cast<QPushButton *>(button); push && push->menu())
                    actions(push->menu(), push->menu()->actions());
                if (auto *tool = qobject_cast<QToolButton *>(button); tool && tool->menu())
                    actions(tool->menu(), tool->menu()->actions());
                if (!button->text().isEmpty() && button->width() < button->minimumSizeHint().width())
                    cutOff(button, button->text(), button->size(), button->minimumSizeHint());
            } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
                text(w, "title", box->title());
            } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                text(w, "placeholder", edit->placeholderText());
            } else if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
                text(w, "placeholder", edit->placeholderText());
            } else if (auto *edit = qobject_cast<QTextEdit *>(w)) {
                text(w, "placeholder", edit->placeholderText());
            } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
                if (!combo->isEditable())
                    items(w, combo->model());
            } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
                for (int i = 0; i < tabs->count(); ++i)
                    text(w, "tab", tabs->tabText(i));
            } else if (qobject_cast<QListWidget *>(w) || qobject_cast<QTreeWidget *>(w) ||
                       qobject_cast<QTableWidget *>(w)) {
                // Only the views whose items the code itself writes: the models of the store show user data.
                items(w, qobject_cast<QAbstractItemView *>(w)->model());
            }
        }
    }

    void checkLabel(QLabel *label)
    {
        const QString t = label->text();
        if (t.isEmpty() || !label->pixmap().isNull())
            return;
        if (label->wordWrap()) {
            // Less than half a line short is the fallback fonts' taller accents, not a lost line.
            const int needs = label->heightForWidth(label->width());
            if (needs > label->height() + label->fontMetrics().height() / 2)
                cutOff(label, t, label->size(), {label->width(), needs});
        } else {
            const QSize needs = label->minimumSizeHint();
            if (label->width() + 1 < needs.width())
                cutOff(label, t, label->size(), needs);
        }
    }

    QString failures() const
    {
        QString out;
        if (!escaped.isEmpty())
            out += QStringLiteral("\n%1 text(s) not from the catalogue:\n  ").arg(escaped.size()) +
                escaped.join(QStringLiteral("\n  "));
        if (!cut.isEmpty())
            out += QStringLiteral("\n%1 text(s) cut off:\n  ").arg(cut.size()) +
                cut.join(QStringLiteral("\n  "));
        return out;
    }
};

// Walks window once its layouts settled and fails with the whole list; userData: the texts the test put in
// as the user's.
inline void expectAllTranslated(QWidget *window, const QStringList &userData = {})
{
    settle();
    Report report;
    report.userData = QSet<QString>(userData.cbegin(), userData.cend());
    report.walk(window);
    report.painted(window);
    // QtTest cuts a long failure message short; the whole list goes to the log.
    if (!report.escaped.isEmpty() || !report.cut.isEmpty())
        qWarning().noquote() << report.failures();
    QVERIFY2(report.seen > 0, "nothing walked");
    QVERIFY2(report.escaped.isEmpty() && report.cut.isEmpty(), "see the list above");
}

} // namespace Pseudo
