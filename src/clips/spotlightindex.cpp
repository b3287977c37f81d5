/*
 * Turns clips into search items and keeps the desktop index in step with them, one clip at a time
 * or by a rebuild. Whether a clip may be found is decided in spotlightItem, which both ways use.
 * Index writes pass through onIndexThread, which drops them when there is no index. Removal works
 * even while indexing is off, and rebuildSpotlightIndex does not ask whether it is on;
 * reindexSpotlightIfDue does that before calling it.
 */
#include "clips/spotlightindex.h"

#include "model/defaultnames.h"
#include "model/defaults.h"
#include "model/graphemes.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/textutil.h"
#include "model/uuidtext.h"
#include "platform/clock.h"
#include "platform/memorytrim.h"
#include "platform/platformlayers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QtConcurrent>

namespace {

// Becomes null by itself when the index object is destroyed.
QPointer<SearchIndex> g_index;
std::function<bool()> g_historyLock;

// A rebuild reads at most ten pages of 300 clips and sends their items in at most 15 batches of
// 200.
constexpr int kRebuildLimit = 3000;
constexpr qsizetype kTitleCharacters = 90;
constexpr int kRebuildPage = 300;
constexpr int kIndexBatch = 200;
// In seconds: 6 times 3,600.
constexpr double kReindexInterval = 21600.0;

bool isSpaceOrTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The first n characters of the first non-empty line, trimmed of spaces and tabs: what
// prefix(trimSpacesAndTabs(line), n) gives, read from the start of the text only, since a clip's text (and
// its first line) may be very long.
QString firstLineTitle(const QString &text, qsizetype n)
{
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        qsizetype first = start;
        while (first < end && isSpaceOrTab(text.at(first)))
            ++first;
        // A line of nothing but spaces and tabs counts as empty, and the search goes on behind its
        // line break.
        if (first == end) {
            start = end + 1;
            continue;
        }
        const qsizetype length = end - first;
        QString head;
        // A character may take several QChars, so the window is a guess, 784 for n = 90, doubled
        // while it proves too small. A head shorter than the window means that n characters were
        // found before its end; a head filling it may be cut short, unless the window already is
        // the whole line.
        for (qsizetype window = std::min(length, n * 8 + 64);; window = std::min(length, window * 2)) {
            head = Graphemes::prefix(text.sliced(first, window), n);
            if (head.size() < window || window == length)
                break;
        }
        // With n = 3, "ab" and three spaces gives a head of "ab" and one space, trimmed to "ab".
        // For "ab cd" the head is the same but text follows, so its space stays.
        qsizetype rest = first + head.size();
        while (rest < end && isSpaceOrTab(text.at(rest)))
            ++rest;
        // Only spaces and tabs after the head: the line's own end is trimmed into it.
        if (rest == end)
            return TextUtil::trimSpacesAndTabs(head);
        return head;
    }
    return {};
}

// Hands index writes from any thread to the index on the main thread.
void onIndexThread(std::function<void(SearchIndex *)> work)
{
    SearchIndex *index = Spotlight::index();
    if (!index)
        return;
    // On the index's own thread the work is done before this returns. From another thread it is
    // queued there and has to own what it uses, since the caller may be long finished.
    if (QThread::currentThread() == index->thread()) {
        work(index);
        return;
    }
    QPointer<SearchIndex> guard(index);
    QMetaObject::invokeMethod(index, [guard, work = std::move(work)] {
        if (guard)
            work(guard);
    });
}

} // namespace

namespace Spotlight {

SearchIndex *index()
{
    // Asked for on first use, and again after the index was destroyed or setIndex was given null.
    if (!g_index)
        g_index = PlatformLayers::searchIndex();
    return g_index;
}

void setIndex(SearchIndex *index)
{
    g_index = index;
}

void setHistoryLockCheck(std::function<bool()> check)
{
    g_historyLock = std::move(check);
}

} // namespace Spotlight

bool isSpotlightIndexingOn()
{
    if (Defaults::standard()->boolean(QStringLiteral("spotlightIndex")) == false)
        return false;
    return !(g_historyLock && g_historyLock());
}

std::optional<SearchableItem> spotlightItem(const ClipItem &clip)
{
    if (clip.isSensitive)
        return std::nullopt;
    const ClipKind kind = clip.kind();
    QString content;
    QString title;
    switch (kind) {
    case ClipKind::Link:
        content = clip.text;
        title = clip.title.isEmpty() ? clip.text : clip.title;
        break;
    case ClipKind::File:
        content = clip.ocrText.isEmpty() ? clip.text : clip.text + QLatin1Char('\n') + clip.ocrText;
        // The text of a file clip holds one path per line; the first one names the item, so
        // "/a/b.png" followed by more paths gives "b.png".
        title = TextUtil::lastPathComponent(clip.text.section(QLatin1Char('\n'), 0, 0));
        break;
    case ClipKind::Image:
        if (clip.ocrText.isEmpty())
            return std::nullopt;
        content = clip.ocrText;
        title =
            QCoreApplication::translate("Spotlight", "Image: %1").arg(Graphemes::prefix(clip.ocrText, 50));
        break;
    default:
        content = clip.text;
        title = firstLineTitle(clip.text, kTitleCharacters);
        break;
    }
    // Catches the kinds whose content is the plain text; an image without recognised text has
    // already left above.
    if (content.isEmpty())
        return std::nullopt;

    SearchableItem item;
    item.uniqueId = uuidText(clip.id);
    item.domainId = kSpotlightDomain;
    item.title = Graphemes::prefix(title, kTitleCharacters);
    item.contentDescription = Graphemes::prefix(content, 500);
    item.contentCreationDate = clip.createdAt;
    item.keywords = {QStringLiteral("clipboard"), QStringLiteral("clip"), QStringLiteral("snipvale"),
                     ClipKinds::title(kind)};
    if (!clip.sourceApp.isEmpty()) {
        item.keywords << clip.sourceApp;
        // The app is findable by its stored id and by its shown name, which is added only when it
        // differs.
        const QString shown = DefaultNames::display(clip.sourceApp);
        if (shown != clip.sourceApp)
            item.keywords << shown;
    }
    item.kind = QCoreApplication::translate("Spotlight", "Snipvale clip");
    item.creator = QStringLiteral("Snipvale");
    if ((kind == ClipKind::Link || kind == ClipKind::Image) && clip.thumbData)
        item.thumbnailData = *clip.thumbData;
    return item;
}

void indexClipInSpotlight(const ClipItem &clip)
{
    if (!isSpotlightIndexingOn())
        return;
    const auto item = spotlightItem(clip);
    if (!item) {
        // A clip that became sensitive, or lost its text, must not stay findable through an older item.
        removeClipsFromSpotlight({clip.id});
        return;
    }
    // The item is built here and captured by value, so the clip itself is not touched on the
    // index's thread.
    onIndexThread([item = *item](SearchIndex *index) { index->indexItems({item}); });
}

void removeClipsFromSpotlight(const QList<QUuid> &ids)
{
    if (ids.isEmpty())
        return;
    // A clear can name every clip of the store: the ids are spelt out on the index's thread, not here.
    onIndexThread([ids](SearchIndex *index) {
        QStringList texts;
        texts.reserve(ids.size());
        for (const QUuid &id : ids)
            texts << uuidText(id);
        index->deleteItems(texts);
    });
}

void reindexSpotlightIfDue(const std::shared_ptr<ModelStore> &store, bool force)
{
    if (!isSpotlightIndexingOn() || !store)
        return;
    Defaults *defaults = Defaults::standard();
    const double last = defaults->number(QStringLiteral("spotlightLastReindex")).value_or(0.0);
    const double now = double(PlatformLayers::clock()->now().toMSecsSinceEpoch()) / 1000.0;
    // Without a stored time last is 0, so the first call is due.
    if (!force && now - last < kReindexInterval)
        return;
    // Stored before the work starts, so a second unforced call during the rebuild is not due. A
    // rebuild that fails also waits the six hours.
    defaults->setValue(QStringLiteral("spotlightLastReindex"), now);
    rebuildSpotlightIndex(store);
}

QFuture<void> rebuildSpotlightIndex(const std::shared_ptr<ModelStore> &store)
{
    SearchIndex *index = Spotlight::index();
    // Read before the worker starts: a clip indexed during the rebuild is not in this list unless
    // it was there before, so it is not taken for a leftover.
    const QStringList alreadyIndexed = index ? index->itemIds(kSpotlightDomain) : QStringList();
    // The captured shared pointer keeps the store alive for the run, and the worker reads through
    // a context of its own.
    return QtConcurrent::run([store, alreadyIndexed] {
        auto context = store->newContext();
        QSet<QString> covered;
        QList<SearchableItem> pending;
        for (int offset = 0; offset < kRebuildLimit; offset += kRebuildPage) {
            const int take = std::min(kRebuildPage, kRebuildLimit - offset);
            const auto page = context->fetchClips(
                ClipQuery::all(ClipQuery::Sort::RecentFirst).limited(take, offset).includingLargeData());
            if (!page)
                break;
            for (const ClipItem &clip : *page) {
                // Noted before the item is built, so this set holds each clip that was read, with
                // or without an item.
                covered.insert(uuidText(clip.id));
                if (auto item = spotlightItem(clip)) {
                    pending << *item;
                    if (pending.size() == kIndexBatch) {
                        onIndexThread([batch = pending](SearchIndex *i) { i->indexItems(batch); });
                        pending.clear();
                    }
                }
            }
            // A short page is the last one, which saves a further empty fetch.
            if (page->size() < take)
                break;
        }
        if (!pending.isEmpty())
            onIndexThread([batch = pending](SearchIndex *i) { i->indexItems(batch); });

        // Items beyond the newest clips stay only while their clips exist and may still be found.
        QList<QUuid> toCheck;
        for (const QString &id : alreadyIndexed) {
            if (!covered.contains(id))
                toCheck << QUuid::fromString(id);
        }
        QStringList stale;
        // The ids are looked up 400 at a time: 1,000 leftovers take fetches of 400, 400 and 200.
        for (qsizetype start = 0; start < toCheck.size(); start += 400) {
            const QList<QUuid> chunk = toCheck.mid(start, 400);
            const auto clips = context->fetchClips(ClipQuery::withIds(chunk).includingLargeData());
            // Clips that could not be read must not pass for deleted ones, so a failed fetch ends
            // the run before anything is removed.
            if (!clips)
                return;
            QSet<QString> keep;
            for (const ClipItem &clip : *clips) {
                if (spotlightItem(clip))
                    keep.insert(uuidText(clip.id));
            }
            // An id is stale when its clip did not come back from the fetch or no longer gets an
            // item.
            for (const QUuid &id : chunk) {
                if (!keep.contains(uuidText(id)))
                    stale << uuidText(id);
            }
        }
        if (!stale.isEmpty())
            onIndexThread([stale](SearchIndex *i) { i->deleteItems(stale); });
        // The pictures of up to 3,000 clips went through this thread.
        MemoryTrim::requestSoon();
    });
}
