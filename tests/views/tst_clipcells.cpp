// The card and row delegates in a list view: what they draw for the marks a row carries, the hover bar and
// its buttons, the classic band's text colour, a hidden sensitive row, and the ages' minute refresh.

#include "mirrorbands.h"
#include "snipvaletest.h"
#include "viewfixture.h"

#include "views/clipcard.h"
#include "views/cliplabels.h"
#include "views/cliplistmodel.h"
#include "views/cliprow.h"
#include "views/viewpaint.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QScopeGuard>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>

namespace {

QImage paintCell(const QStyledItemDelegate &delegate, const QModelIndex &index, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(), size);
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    option.direction = Qt::LeftToRight;
    delegate.paint(&painter, option, index);
    return image;
}

// The largest difference of one channel between two pictures of a size.
int largestDifference(const QImage &a, const QImage &b, const QRegion &within)
{
    int largest = 0;
    for (const QRect &rect : within) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            }
        }
    }
    return largest;
}

// Set in the run of the kept-cell comparisons under a font configuration that asks for sub-pixel text.
constexpr char kSubpixelRun[] = "SNIPVALE_TEST_SUBPIXEL_TEXT";

// Whether black text drawn on a widget shows the coloured fringes of sub-pixel antialiasing.
bool subpixelTextShows()
{
    QLabel label(QStringLiteral("Sub-pixel text"));
    label.setPalette(QPalette(Qt::black, Qt::white));
    label.setAutoFillBackground(true);
    label.resize(label.sizeHint());
    QImage image(label.size(), QImage::Format_RGB32);
    label.render(&image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 40)
                return true;
        }
    }
    return false;
}

void hover(QListView &view, const QPoint &at, QEvent::Type type)
{
    QHoverEvent event(type, at, QPointF(view.viewport()->mapToGlobal(at)), QPointF(-1, -1));
    QApplication::sendEvent(view.viewport(), &event);
    view.viewport()->repaint();
}

struct CardView
{
    ClipListModel model;
    QListView view;
    // Null when the view lists rows.
    ClipCard *card = nullptr;

    CardView(ViewFixture &fixture, const QList<ClipItem> &clips, bool rows = false,
             Qt::LayoutDirection direction = Qt::LeftToRight)
        : model(nullptr, nullptr, &fixture.clock)
    {
        model.setClips(clips);
        view.setLayoutDirection(direction);
        if (rows) {
            view.setItemDelegate(new ClipRow(&view, &fixture.clock));
        } else {
            card = new ClipCard(&view, &fixture.clock, fixture.defaults.get());
            view.setItemDelegate(card);
            view.setViewMode(QListView::IconMode);
            view.setGridSize(card->cardSize());
        }
        ClipCard::prepareView(&view);
        view.setModel(&model);
        view.resize(640, 480);
        view.show();
    }

    QPoint buttonCentre(int row, ClipCard::Action action) const
    {
        const QRect rect = view.visualRect(model.index(row));
        for (const ClipCard::HoverButton &button :
             card->hoverButtons(*model.clipAt(row), rect, Qt::LeftToRight)) {
            if (button.action == action)
                return button.rect.center().toPoint();
        }
        return {};
    }
};

} // namespace

class TestClipCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortcutBadge_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("soft") << "soft";
        QTest::newRow("classic") << "classic";
    }

    // The ninth clip carries its number and draws it; a tenth would draw nothing, the same as none.
    void shortcutBadge()
    {
        QFETCH(QString, style);
        ViewFixture fixture;
        fixture.defaults->setValue(QStringLiteral("cardStyle"), style);
        QList<ClipItem> clips;
        for (int i = 0; i < 10; ++i)
            clips << fixture.add(QStringLiteral("clip %1").arg(i), {}, i * 1000);
        ClipListModel model(nullptr, nullptr, &fixture.clock);
        model.setClips(clips);
        model.setShortcutsShown(true);
        QCOMPARE(model.index(8).data(ClipListModel::ShortcutIndexRole), QVariant(9));
        QVERIFY(!model.index(9).data(ClipListModel::ShortcutIndexRole).isValid());

        ClipCard card(nullptr, &fixture.clock, fixture.defaults.get());
        QStandardItemModel rows;
        for (const QVariant &shortcut : {QVariant(), QVariant(9), QVariant(10)}) {
            auto *item = new QStandardItem;
            item->setData(QVariant::fromValue(clips.first()), ClipListModel::ClipRole);
            item->setData(shortcut, ClipListModel::ShortcutIndexRole);
            rows.appendRow(item);
        }
        const QImage none = paintCell(card, rows.index(0, 0), card.cardSize());
        QVERIFY(paintCell(card, rows.index(1, 0), card.cardSize()) != none);
        QCOMPARE(paintCell(card, rows.index(2, 0), card.cardSize()), none);
    }

    void hoverBar_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("actions");
        QTest::addColumn<bool>("shown");
        QTest::newRow("soft") << "soft" << true << true;
        QTest::newRow("soft without hover actions") << "soft" << false << false;
        QTest::newRow("classic") << "classic" << true << false;
        QTest::newRow("unknown style draws soft") << "glass" << true << true;
    }

    // The pointer entering a card brings the bar (soft look, hover actions on) and leaving takes it away.
    void hoverBar()
    {
        QFETCH(QString, style);
        QFETCH(bool, actions);
        QFETCH(bool, shown);
        ViewFixture fixture;
        fixture.defaults->setValue(QStringLiteral("cardStyle"), style);
        CardView cards(fixture, {fixture.add(QStringLiteral("hello"))});
        cards.card->setShowHoverActions(actions);
        QVERIFY(QTest::qWaitForWindowExposed(&cards.view));
        const QModelIndex first = cards.model.index(0);
        const QPoint centre = cards.view.visualRect(first).center();
        hover(cards.view, centre, QEvent::HoverEnter);
        hover(cards.view, centre, QEvent::HoverMove);
        QCOMPARE(cards.card->hoverBarShown(first), shown);
        hover(cards.view, QPoint(-1, -1), QEvent::HoverLeave);
        QVERIFY(!cards.card->hoverBarShown(first));
    }

    void transformButton_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("callback");
        QTest::addColumn<bool>("shown");
        QTest::newRow("text") << "text" << true << true;
        QTest::newRow("code") << "code" << true << true;
        QTest::newRow("unknown kind counts as text") << "sticker" << true << true;
        QTest::newRow("text without a callback") << "text" << false << false;
        QTest::newRow("image") << "image" << true << false;
        QTest::newRow("file") << "file" << true << false;
    }

    void transformButton()
    {
        QFETCH(QString, kind);
        QFETCH(bool, callback);
        QFETCH(bool, shown);
        ClipCard card;
        if (callback)
            card.setOnTransform([](const ClipItem &) {});
        ClipItem clip;
        clip.kindRaw = kind;
        QStringList texts;
        for (const ClipCard::HoverButton &button :
             card.hoverButtons(clip, QRectF(0, 0, 282, 206), Qt::LeftToRight))
            texts << button.text;
        QCOMPARE(texts.contains(QStringLiteral("Transform…")), shown);
        QCOMPARE(texts.first(), QStringLiteral("Copy"));
        QCOMPARE(texts.last(), QStringLiteral("Delete"));
    }

    // The bar's buttons do what they say, pressed in the view: Copy copies with its toast, Pin pins and then
    // reads "Unpin", Delete asks the host when it has a say and deletes at once when not.
    void hoverButtonsAct()
    {
        ViewFixture fixture;
        const ClipItem clip = fixture.add(QStringLiteral("hello"));
        CardView cards(fixture, {clip});
        QVERIFY(QTest::qWaitForWindowExposed(&cards.view));
        QWidget *viewport = cards.view.viewport();

        QTest::mouseClick(viewport, Qt::LeftButton, {}, cards.buttonCentre(0, ClipCard::Action::Copy));
        QVERIFY(waitUntil(
            [&] { return fixture.board.data(QStringLiteral("text/plain;charset=utf-8")).has_value(); }));
        QCOMPARE(*fixture.board.data(QStringLiteral("text/plain;charset=utf-8")), QByteArray("hello"));
        QCOMPARE(fixture.toasts->message(), std::optional<QString>(QStringLiteral("Copied")));

        QCOMPARE(cards.card->hoverButtons(clip, {}, Qt::LeftToRight).at(1).symbol, QStringLiteral("pin"));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cards.buttonCentre(0, ClipCard::Action::TogglePin));
        const ClipItem pinned = *fixture.service->item(clip.id);
        QVERIFY(pinned.isPinned());
        const ClipCard::HoverButton unpin = cards.card->hoverButtons(pinned, {}, Qt::LeftToRight).at(1);
        QCOMPARE(unpin.text, QStringLiteral("Unpin"));
        QCOMPARE(unpin.symbol, QStringLiteral("pin.slash"));

        QList<QUuid> asked;
        cards.card->setOnDelete([&](const ClipItem &c) { asked << c.id; });
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cards.buttonCentre(0, ClipCard::Action::Delete));
        QCOMPARE(asked, QList<QUuid>{clip.id});
        QVERIFY(fixture.service->item(clip.id));
        cards.card->setOnDelete({});
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cards.buttonCentre(0, ClipCard::Action::Delete));
        QVERIFY(!fixture.service->item(clip.id));
    }

    void classicBandText_data()
    {
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<bool>("black");
        // An icon's colour passes into the tint unchanged within the saturation and value the tint allows:
        // relative luminance 0.186 and 0.165.
        QTest::newRow("just above 0.18") << QColor(160, 105, 105) << true;
        QTest::newRow("below 0.18") << QColor(150, 100, 100) << false;
        QTest::newRow("light yellow") << QColor(195, 170, 30) << true;
        QTest::newRow("dark blue") << QColor(30, 40, 110) << false;
    }

    // The band's title is black on a light tint and white on a dark one, in the pixels drawn.
    void classicBandText()
    {
        QFETCH(QColor, tint);
        QFETCH(bool, black);
        ViewFixture fixture;
        fixture.defaults->setValue(QStringLiteral("cardStyle"), QStringLiteral("classic"));
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(tint);
        fixture.workspace.install({"org.example.Tinted", "Tinted", icon, {}});
        resetAppIconCache(&fixture.workspace);
        const ClipItem clip = fixture.add(QStringLiteral("hello"), [](ClipItem &c) {
            c.sourceApp = QStringLiteral("Tinted");
            c.sourceBundleID = QStringLiteral("org.example.Tinted");
        });
        const QColor tinted = badgeTint(clip);
        QVERIFY(std::abs(tinted.red() - tint.red()) <= 1 && std::abs(tinted.green() - tint.green()) <= 1);
        ClipListModel model(nullptr, nullptr, &fixture.clock);
        model.setClips({clip});
        ClipCard card(nullptr, &fixture.clock, fixture.defaults.get());
        const QImage drawn = paintCell(card, model.index(0), card.cardSize());
        int dark = 0, light = 0;
        // The title block, right of the badge, inside the band.
        for (int x = 50; x < 150; ++x) {
            for (int y = 14; y < 44; ++y) {
                const int value = qGray(drawn.pixel(x, y));
                dark += value < 50;
                light += value > 235;
            }
        }
        QVERIFY2(black ? dark > 20 && light == 0 : light > 20 && dark == 0,
                 qPrintable(QStringLiteral("dark %1, light %2").arg(dark).arg(light)));
        resetAppIconCache(nullptr);
    }

    // A sensitive row hides its title and its picture while masked or locked, and shows both again at once.
    void hiddenRow()
    {
        ViewFixture fixture;
        const ClipItem clip = fixture.add(QString(), [](ClipItem &c) {
            c.setKind(ClipKind::Image);
            c.title = QStringLiteral("boarding pass");
            c.isSensitive = true;
            c.thumbData = encoded(filled(52, 34, Qt::blue));
        });
        PreviewCaches::storeClipThumbnail(clip.id, filled(52, 34, Qt::blue));
        ClipItem plain = clip;
        plain.id = QUuid::createUuid(); // nothing cached for it
        ClipListModel model(nullptr, nullptr, &fixture.clock);
        model.setClips({clip, plain});
        ClipRow row(nullptr, &fixture.clock);
        const QSize size(700, 46);
        const auto picturesDiffer = [&] {
            return paintCell(row, model.index(0), size) != paintCell(row, model.index(1), size);
        };
        fixture.setMaskSensitive(false);
        QVERIFY(!ClipRow::hidesClip(clip));
        QVERIFY(picturesDiffer());

        fixture.setMaskSensitive(true);
        QCOMPARE(ClipRow::rowTitle(clip), QStringLiteral("Sensitive: hidden"));
        QVERIFY(!picturesDiffer());
        fixture.setMaskSensitive(false);
        QVERIFY(ClipRow::rowTitle(clip) != QStringLiteral("Sensitive: hidden"));

        fixture.lockSensitive(true);
        QVERIFY(ClipRow::hidesClip(clip));
        QVERIFY(!picturesDiffer());
    }

    // The row's Copy button comes with the pointer and takes the kind pill's place.
    void rowCopyButton()
    {
        ViewFixture fixture;
        const ClipItem clip = fixture.add(QStringLiteral("hello"));
        ClipListModel model(nullptr, nullptr, &fixture.clock);
        model.setClips({clip});
        QListView view;
        auto *row = new ClipRow(&view, &fixture.clock);
        view.setItemDelegate(row);
        ClipRow::prepareView(&view);
        view.setModel(&model);
        view.resize(700, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QModelIndex first = model.index(0);
        QVERIFY(!row->copyButtonShown(first));
        const QPoint centre = view.visualRect(first).center();
        hover(view, centre, QEvent::HoverEnter);
        hover(view, centre, QEvent::HoverMove);
        QVERIFY(row->copyButtonShown(first));
        const QPoint button =
            ClipRow::copyButtonRect(QRectF(view.visualRect(first)), Qt::LeftToRight).center().toPoint();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, button);
        QVERIFY(waitUntil(
            [&] { return fixture.board.data(QStringLiteral("text/plain;charset=utf-8")).has_value(); }));
        hover(view, QPoint(-1, -1), QEvent::HoverLeave);
        QVERIFY(!row->copyButtonShown(first));
    }

    // Grouped, the list has a header row per titled section that is neither a clip nor selectable; a row's
    // picture is looked for when asked and arrives as a change of that row.
    void sectionsAndPictures()
    {
        ViewFixture fixture;
        const ClipItem text = fixture.add(QStringLiteral("hello"));
        const ClipItem picture = fixture.listed(fixture.add(
            QString(),
            [](ClipItem &c) {
                c.setKind(ClipKind::Image);
                c.thumbData = encoded(filled(40, 30));
            },
            1000));
        ClipListModel model(nullptr, nullptr, &fixture.clock);
        model.setClips({text, picture});
        model.setGroupBy(GroupBy::Kind);
        int headers = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (!index.data(ClipListModel::IsHeaderRole).toBool())
                continue;
            ++headers;
            QVERIFY(!index.data(ClipListModel::SectionTitleRole).toString().isEmpty());
            QVERIFY(!index.data(ClipListModel::ClipRole).isValid());
            QVERIFY(!(model.flags(index) & Qt::ItemIsSelectable));
            QCOMPARE(model.clipNumber(row), -1);
        }
        QVERIFY(headers >= 1);
        QCOMPARE(model.rowCount(), 2 + headers);

        const int row = model.rowOf(picture.id);
        QCOMPARE(model.clipAt(row)->id, picture.id);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.pictures(row).picture.isNull());
        QVERIFY(waitUntil([&] {
            for (const QList<QVariant> &args : changed) {
                if (args.at(0).toModelIndex().row() == row &&
                    args.at(2).value<QList<int>>().contains(ClipListModel::PicturesRole))
                    return true;
            }
            return false;
        }));
        QCOMPARE(model.pictures(row).picture.size(), QSize(40, 30));
    }

    void cachedBorders_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<qreal>("width");
        QTest::newRow("whole pixels") << QRectF(10, 10, 120, 80) << 1.0;
        QTest::newRow("fractions") << QRectF(10.5, 7.25, 120, 80.5) << 2.5;
    }

    // A border drawn from the cache has the pixels of the stroke it stands for, the first time and after.
    void cachedBorders()
    {
        QFETCH(QRectF, rect);
        QFETCH(qreal, width);
        ViewPaint::emptyCaches();
        const QColor color(20, 120, 200, 200);
        const auto canvas = [] {
            QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            return image;
        };
        QImage stroked = canvas();
        {
            QPainter painter(&stroked);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(color, width));
            const qreal half = width / 2;
            painter.drawRoundedRect(rect.adjusted(half, half, -half, -half), 16 - half, 16 - half);
        }
        for (int pass = 0; pass < 2; ++pass) {
            QImage cached = canvas();
            QPainter painter(&cached);
            ViewPaint::strokeInside(&painter, rect, 16, color, width);
            painter.end();
            QCOMPARE(cached, stroked);
        }
    }

    // Right to left (the application so, as an Arabic start makes it) a row is its left-to-right self
    // mirrored: every band of it has its ink at the mirrored place, the texts' included, each of which
    // reads in its own direction.
    void aRowRightToLeftIsItsMirror()
    {
        ViewFixture fixture;
        const QList<ClipItem> clips{
            fixture.add(QStringLiteral("Hello."), {}, 90'000),
            fixture.add(QStringLiteral("#ff0000"), [](ClipItem &c) { c.setKind(ClipKind::Color); }),
        };
        const auto drawn = [&](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
            CardView cells(fixture, clips, true, direction);
            return cells.view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage leftToRight = drawn(Qt::LeftToRight);
        const QImage rightToLeft = drawn(Qt::RightToLeft);
        const QRgb ground = leftToRight.pixel(leftToRight.width() - 2, leftToRight.height() - 2);
        const QString difference = mirrorDifference(leftToRight, rightToLeft, ground, 2);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void keptLayers_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("soft cards") << "soft" << false << Qt::LeftToRight;
        QTest::newRow("classic cards") << "classic" << false << Qt::LeftToRight;
        QTest::newRow("classic cards, right to left") << "classic" << false << Qt::RightToLeft;
        QTest::newRow("rows") << "soft" << true << Qt::LeftToRight;
    }

    // Cells drawn from kept layers, and drawn rectangle by rectangle under a clip of several, have the pixels
    // of the same cells drawn straight in one pass (within a step of rounding), and nothing outside the clip.
    void keptLayers()
    {
        QFETCH(QString, style);
        QFETCH(bool, rows);
        QFETCH(Qt::LayoutDirection, direction);
        ViewFixture fixture;
        fixture.defaults->setValue(QStringLiteral("cardStyle"), style);
        const QList<ClipItem> clips{
            fixture.add(QStringLiteral("A note\nwith a second line and more words than fit on one line")),
            fixture.add(QStringLiteral("let x = 1"),
                        [](ClipItem &c) {
                            c.setKind(ClipKind::Code);
                            c.language = QStringLiteral("swift");
                        }),
            fixture.add(QStringLiteral("https://www.example.org/page"),
                        [](ClipItem &c) { c.setKind(ClipKind::Link); }),
            fixture.add(QStringLiteral("#3366cc"),
                        [](ClipItem &c) {
                            c.setKind(ClipKind::Color);
                            c.pinboardID = QStringLiteral("board");
                        }),
            fixture.add(QStringLiteral("plain"), {}, 90'000),
        };
        CardView cells(fixture, clips, rows, direction);
        ClipListModel &model = cells.model;
        QListView &view = cells.view;
        model.setSelectedID(clips.at(1).id);
        model.setMultiSelectedIDs({clips.at(2).id});
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        if (!rows)
            hover(view, view.visualRect(model.index(0)).center(), QEvent::HoverEnter);
        const QRect whole = view.viewport()->rect();
        const auto render = [&](const QRegion &region) {
            QImage image(whole.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            // render() puts the region's corner at the offset given: the same place keeps the same pixels.
            view.viewport()->render(&image, region.boundingRect().topLeft(), region);
            return image;
        };
        if (qEnvironmentVariableIsSet(kSubpixelRun))
            QVERIFY(subpixelTextShows());
        ViewPaint::setLayersKept(false);
        const QImage straight = render(whole);
        ViewPaint::setLayersKept(true);
        for (int pass = 0; pass < 2; ++pass)
            QVERIFY(largestDifference(render(whole), straight, whole) <= 2);
        const QRegion two = QRegion(40, 30, 300, 90) + QRegion(150, 200, 400, 120);
        const QImage parts = render(two);
        QVERIFY(largestDifference(parts, straight, two) <= 2);
        QImage blank(whole.size(), QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        QCOMPARE(largestDifference(parts, blank, QRegion(whole) - two), 0);
        // Something was drawn at all: the cells differ from the blank view.
        QVERIFY(largestDifference(straight, blank, two) > 50);
    }

    void keptCellsRedrawn_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("rows");
        QTest::newRow("soft cards") << "soft" << false;
        QTest::newRow("classic cards") << "classic" << false;
        QTest::newRow("rows") << "soft" << true;
    }

    // A cell kept as a picture is drawn anew, not copied, once anything it shows has changed: the clip's
    // record under the same id, its age, the mask of a sensitive clip, a picture that arrived.
    void keptCellsRedrawn()
    {
        QFETCH(QString, style);
        QFETCH(bool, rows);
        ViewFixture fixture;
        fixture.defaults->setValue(QStringLiteral("cardStyle"), style);
        fixture.setMaskSensitive(false);
        const ClipItem note = fixture.add(QStringLiteral("The first words of a note"));
        const ClipItem secret = fixture.add(QStringLiteral("a secret passphrase"),
                                            [](ClipItem &c) { c.isSensitive = true; });
        const ClipItem picture = fixture.listed(fixture.add(QString(), [](ClipItem &c) {
            c.setKind(ClipKind::Image);
            c.imageWidth = 80;
            c.imageHeight = 60;
            c.thumbData = encoded(filled(80, 60, Qt::darkGreen));
        }));
        CardView cells(fixture, {note, secret, picture}, rows);
        QVERIFY(QTest::qWaitForWindowExposed(&cells.view));
        // A cell under the pointer is drawn straight, with its hover buttons: none is here.
        hover(cells.view, QPoint(-10, -10), QEvent::HoverLeave);
        const QRect whole = cells.view.viewport()->rect();
        const auto render = [&] {
            QImage image(whole.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            cells.view.viewport()->render(&image);
            return image;
        };
        // The kept cells drawn now against the same cells drawn straight; then kept again for the next step.
        const auto keptMatchesStraight = [&] {
            const QImage kept = render();
            ViewPaint::setLayersKept(false);
            const QImage straight = render();
            ViewPaint::setLayersKept(true);
            render();
            return largestDifference(kept, straight, whole) <= 2;
        };
        const QImage first = render();
        QVERIFY(keptMatchesStraight());

        ClipItem edited = note;
        edited.text = QStringLiteral("Other words, all of them new");
        cells.model.setClips({edited, secret, picture});
        QVERIFY(keptMatchesStraight());
        QVERIFY(largestDifference(render(), first, whole) > 50);

        fixture.clock.advance(2 * ClipListModel::kMinuteMs);
        QVERIFY(keptMatchesStraight());

        fixture.setMaskSensitive(true);
        QVERIFY(keptMatchesStraight());

        const int last = cells.model.rowOf(picture.id);
        QVERIFY(waitUntil([&] { return !cells.model.pictures(last).picture.isNull(); }));
        QVERIFY(keptMatchesStraight());
    }

    // At rest the kept cells shrink to those a view shows: scrolled past ones go, the shown ones stay (the
    // view drawn again makes no new picture) and look as the same cells drawn straight; a closed view's go.
    void restKeepsWhatShows()
    {
        ViewFixture fixture;
        QList<ClipItem> clips;
        for (int i = 0; i < 60; ++i)
            clips << fixture.add(QStringLiteral("Note %1 with a few words on its card").arg(i), {}, i * 1000);
        auto cells = std::make_unique<CardView>(fixture, clips);
        QListView &view = cells->view;
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        hover(view, QPoint(-10, -10), QEvent::HoverLeave);
        const auto showRow = [&](int row) {
            view.scrollTo(cells->model.index(row), QAbstractItemView::PositionAtTop);
            view.viewport()->repaint();
        };
        for (int row = 0; row < clips.size(); row += 4)
            showRow(row);
        showRow(0);
        const qint64 scrolled = ViewPaint::keptCellBytes();
        const QSize pixels = view.viewport()->size() * view.devicePixelRatio();
        const qint64 area = qint64(pixels.width()) * pixels.height() * 4;
        QVERIFY2(scrolled > area * 3 / 2, qPrintable(QString::number(scrolled)));

        ViewPaint::keepOnlyShown();
        const qint64 rested = ViewPaint::keptCellBytes();
        QVERIFY2(rested > 0 && rested <= area * 3 / 2, qPrintable(QString::number(rested)));
        const QRect whole = view.viewport()->rect();
        const auto render = [&] {
            QImage image(whole.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            view.viewport()->render(&image);
            return image;
        };
        const QImage kept = render();
        QCOMPARE(ViewPaint::keptCellBytes(), rested);
        ViewPaint::setLayersKept(false);
        const QImage straight = render();
        ViewPaint::setLayersKept(true);
        QVERIFY(largestDifference(kept, straight, whole) <= 2);

        render();
        QVERIFY(ViewPaint::keptCellBytes() > 0);
        cells.reset();
        ViewPaint::keepOnlyShown();
        QCOMPARE(ViewPaint::keptCellBytes(), 0);
    }

    // Where the desktop asks for sub-pixel text, a kept cell shows it as the same cell drawn straight does (a
    // picture drawn straight into an image got grey text, and so did any text on a translucent ground): the
    // two comparisons above, run again in a process of their own, as fontconfig is read once per process.
    void keptCellsUnderSubpixelText()
    {
        if (qEnvironmentVariableIsSet(kSubpixelRun))
            QSKIP("this is the run under sub-pixel text");
        QTemporaryDir dir;
        QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font">
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)");
        conf.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
        environment.insert(QString::fromLatin1(kSubpixelRun), QStringLiteral("1"));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("keptLayers"), QStringLiteral("keptCellsRedrawn")});
        QVERIFY(run.waitForFinished(240'000));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
    }

    // Ages move on once a minute without anything else changing.
    void minuteRefresh()
    {
        ViewFixture fixture;
        const ClipItem clip = fixture.add(QStringLiteral("hello"), {}, 10'000);
        ClipListModel model(nullptr, nullptr, &fixture.clock);
        model.setClips({clip});
        ClipRow row(nullptr, &fixture.clock);
        QCOMPARE(ClipRow::rowSubtitle(clip, fixture.clock.now()),
                 QStringLiteral("Text \u00B7 now \u00B7 5 characters"));
        const QImage before = paintCell(row, model.index(0), QSize(700, 46));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        fixture.clock.advance(ClipListModel::kMinuteMs);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(ClipRow::rowSubtitle(clip, fixture.clock.now()),
                 QStringLiteral("Text \u00B7 1 min ago \u00B7 5 characters"));
        QVERIFY(paintCell(row, model.index(0), QSize(700, 46)) != before);
    }
};

SNIPVALE_TEST_MAIN_WITH(QApplication, TestClipCells)
#include "tst_clipcells.moc"
