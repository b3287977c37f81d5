/*
 * Pins down the rules of the in-memory records and their naming helpers: titles, search text,
 * defaults, raw strings and copy names. Each test builds its own values, so no state passes
 * between tests and their order is free. The slots ending in _data fill a table, and Qt Test runs
 * the slot of the same name once for each row. A theme throughout is how unknown stored strings
 * are treated: some readers fall back to a default, while strict lookups return nothing.
 */
#include "snipvaletest.h"

#include "model/clipitem.h"
#include "model/clipkind.h"
#include "model/defaultnames.h"
#include "model/pinboard.h"
#include "model/snippet.h"
#include "model/usertransform.h"
#include "model/uuidtext.h"

#include <QJsonValue>

class TestRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void displayTitle_data()
    {
        // Column names and types must match the QFETCH calls in displayTitle(), and each row
        // streams its values in this order.
        QTest::addColumn<QString>("kindRaw");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ocrText");
        QTest::addColumn<QString>("expected");

        // Exactly the longest title that is kept whole; the rows below add one character to cross
        // the limit.
        const QString eighty(80, QLatin1Char('x'));
        QTest::newRow("unknown kind reads as text") << "note"
                                                    << "body"
                                                    << ""
                                                    << ""
                                                    << "body";
        QTest::newRow("unknown kind prefers title") << "note"
                                                    << "body"
                                                    << "Heading"
                                                    << ""
                                                    << "Heading";
        // With no recognised text the title is built from the pixel size, 640 by 480, which
        // displayTitle() sets on every row.
        QTest::newRow("image without text") << "image"
                                            << ""
                                            << ""
                                            << "" << QString::fromUtf8("Image 640×480");
        QTest::newRow("image with text") << "image"
                                         << ""
                                         << ""
                                         << "Total: 42"
                                         << "Total: 42";
        // For files the title field is passed over: each line of the text gives its last path
        // component, joined with a comma and a blank.
        QTest::newRow("file names") << "file"
                                    << "/Users/a/Desktop/one.pdf\n/Users/a/two.png"
                                    << "ignored"
                                    << ""
                                    << "one.pdf, two.png";
        QTest::newRow("80 characters whole") << "text" << eighty << ""
                                             << "" << eighty;
        // The ellipsis comes on top of the limit: 81 characters become 80 plus "…", so the result
        // is again 81 long.
        QTest::newRow("81 characters cut") << "text" << eighty + QLatin1Char('y') << ""
                                           << "" << eighty + QStringLiteral("…");
        // Blanks at the ends go, while the line feed inside becomes a blank, which keeps the title
        // on one line.
        QTest::newRow("line feeds and blanks") << "text"
                                               << ""
                                               << "  hello\nworld  "
                                               << ""
                                               << "hello world";
        // The carriage return survives, so the trimming is narrower than QString::trimmed(), which
        // would remove it too.
        QTest::newRow("tabs trimmed, CR kept") << "text"
                                               << "\thi\r"
                                               << ""
                                               << ""
                                               << "hi\r";
        // The 1000 blanks and 1000 line feeds fill the first 2000 characters, and "late" starts
        // right behind them. The empty result shows that a title is sought in that leading part
        // only, which bounds the work on huge clips.
        QTest::newRow("only blanks in the first 2000")
            << "text"
            << QString(1000, QLatin1Char(' ')) + QString(1000, QLatin1Char('\n')) + QStringLiteral("late")
            << ""
            << ""
            << "";
        // User-perceived characters, not code units: 81 flags are 162 code points.
        const QString flag = QString::fromUtf8("🇩🇪");
        // Each flag takes four UTF-16 units, so the text has 324 units but 81 visible characters.
        // A cut by units would keep only 20 flags.
        QTest::newRow("graphemes counted") << "text" << flag.repeated(81) << ""
                                           << "" << flag.repeated(80) + QStringLiteral("…");
        // The family is one visible character made of seven code points, four people and three
        // joiners. After 79 letters it is number 80 and stays complete; "bc" is cut off.
        QTest::newRow("emoji sequence kept whole") << "text"
                                                   << QString(79, QLatin1Char('a')) +
                QString::fromUtf8("👩‍👩‍👧‍👦") + QStringLiteral("bc")
                                                   << ""
                                                   << ""
                                                   << QString(79, QLatin1Char('a')) +
                QString::fromUtf8("👩‍👩‍👧‍👦") + QStringLiteral("…");
    }

    void displayTitle()
    {
        QFETCH(QString, kindRaw);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, ocrText);
        QFETCH(QString, expected);
        ClipItem clip;
        clip.kindRaw = kindRaw;
        clip.text = text;
        clip.title = title;
        clip.ocrText = ocrText;
        // Set for all rows, though only the image row without text shows them in its result.
        clip.imageWidth = 640;
        clip.imageHeight = 480;
        QCOMPARE(clip.displayTitle(), expected);
    }

    void pathsAndSearchText()
    {
        ClipItem clip;
        // Empty lines are dropped, including the one after the final line feed, so "a\n\nb\n"
        // gives two paths.
        clip.text = QStringLiteral("a\n\nb\n");
        QCOMPARE(clip.filePaths(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        // A line of two blanks is not empty and stays as a name. A trailing slash is ignored, so
        // "/tmp/dir/" gives "dir", but the root keeps its slash instead of becoming an empty name.
        clip.text = QStringLiteral("/tmp/dir/\n  \nplain\n/");
        QCOMPARE(clip.fileNames(),
                 (QStringList{QStringLiteral("dir"), QStringLiteral("  "), QStringLiteral("plain"),
                              QStringLiteral("/")}));
        // Four fields are joined by three line feeds, and an empty field keeps its place. Below,
        // the third is empty, which leaves two line feeds before "App".
        QCOMPARE(ClipItem().searchText(), QStringLiteral("\n\n\n"));
        clip.text = QStringLiteral("t");
        clip.title = QStringLiteral("ti");
        clip.sourceApp = QStringLiteral("App");
        QCOMPARE(clip.searchText(), QStringLiteral("t\nti\n\nApp"));
    }

    void newRecordDefaults()
    {
        // Read before the records are made, so it is a lower bound for their creation time.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        ClipItem a;
        ClipItem b;
        QVERIFY(a.id != b.id);
        QVERIFY(a.createdAt >= before);
        // Exact equality: a new record must take both times from one clock reading, as two
        // readings could differ by a millisecond.
        QCOMPARE(a.lastUsedAt, a.createdAt);
        QCOMPARE(a.kind(), ClipKind::Text);
        QVERIFY(!a.imageData && !a.thumbData && !a.richData);
        QVERIFY(!a.isPinned());
        // Being pinned depends only on an ID being set; it isn't checked that the text is an ID or
        // that such a board exists.
        a.pinboardID = QStringLiteral("not a board");
        QVERIFY(a.isPinned());
        a.setKind(ClipKind::RichText);
        QCOMPARE(a.kindRaw, QStringLiteral("richText"));

        Pinboard board(QStringLiteral("Work"), QStringLiteral("star"), QStringLiteral("#000000"), 2);
        QCOMPARE(board.name, QStringLiteral("Work"));
        QCOMPARE(board.sortOrder, 2);
        QCOMPARE(Pinboard().name, QStringLiteral("Board"));
        QCOMPARE(Pinboard().colorHex, QStringLiteral("#12A37F"));
        QCOMPARE(Snippet().symbol, QStringLiteral("text.badge.plus"));
        // The text form is upper case without braces, whereas QUuid::toString() by default gives
        // lower case with braces. Code that compares or stores IDs as text must keep to one form.
        QCOMPARE(board.idText(), board.idText().toUpper());
        QVERIFY(!board.idText().startsWith(QLatin1Char('{')));

        UserTransform t(QStringLiteral("Mine"), ScriptLanguage::Python, QStringLiteral("print(1)"),
                        QStringLiteral("x"));
        QCOMPARE(t.languageRaw, QStringLiteral("python"));
        QCOMPARE(t.sortOrder, 0);
        QCOMPARE(t.transformId(), QStringLiteral("user:") + uuidText(t.id));
        // An unknown language reads as JavaScript, but reading leaves the stored string alone, so
        // a record holding "lua" isn't rewritten. Only setLanguage() replaces it.
        t.languageRaw = QStringLiteral("lua");
        QCOMPARE(t.language(), ScriptLanguage::JavaScript);
        QCOMPARE(t.languageRaw, QStringLiteral("lua"));
        t.setLanguage(ScriptLanguage::AppleScript);
        QCOMPARE(t.languageRaw, QStringLiteral("applescript"));
    }

    void kindsAndGroups()
    {
        const QStringList kindOrder{"text",  "richText", "link",  "image", "file",
                                    "color", "code",     "email", "phone"};
        QStringList raws;
        for (ClipKind k : ClipKinds::all())
            raws << ClipKinds::raw(k);
        // The order counts as well as the content, so a new kind must be entered at its place in
        // all().
        QCOMPARE(raws, kindOrder);
        QStringList groups;
        for (ClipGroup g : ClipGroups::all())
            groups << ClipGroups::raw(g);
        QCOMPARE(groups, (QStringList{"text", "links", "images", "files", "code", "colors", "contacts"}));

        // Raw names match exactly, with no folding of case and no trimming; the empty string is no
        // kind either.
        for (const char *bad : {"Text", "TEXT", " text", ""})
            QVERIFY2(!ClipKinds::fromRaw(QString::fromLatin1(bad)), bad);
        QCOMPARE(ClipKinds::fromRaw(QStringLiteral("text")), ClipKind::Text);
        // Group names are a separate set: the kind is "link" but its group is "links".
        QVERIFY(!ClipGroups::fromRaw(QStringLiteral("link")));
        QCOMPARE(ClipKinds::toJson(ClipKind::RichText), QStringLiteral("richText"));
        // JSON input is strict: an unknown name or a number yields no kind, unlike the stored
        // strings below, which fall back to text.
        QVERIFY(!ClipKinds::fromJson(QJsonValue(QStringLiteral("note"))));
        QVERIFY(!ClipKinds::fromJson(QJsonValue(3)));

        for (ClipKind k : ClipKinds::all()) {
            // Spelled out by exclusion, so a kind added later is expected to be textual unless it
            // is named here.
            const bool textual = k != ClipKind::Image && k != ClipKind::File;
            QCOMPARE(ClipKinds::isTextual(k), textual);
            // Checks both directions of the mapping: the group that a kind names must list that
            // kind among its own.
            QVERIFY(ClipGroups::kinds(ClipKinds::group(k)).contains(k));
        }
        // A group borrows the colour of one of its kinds, so Contacts and Email have to change
        // together.
        QCOMPARE(ClipGroups::tint(ClipGroup::Contacts), ClipKinds::tint(ClipKind::Email));
        QCOMPARE(ClipGroups::tint(ClipGroup::Text), ClipKinds::tint(ClipKind::Text));
        QCOMPARE(ClipGroups::ofStoredKind(QStringLiteral("phone")), ClipGroup::Contacts);
        QCOMPARE(ClipGroups::ofStoredKind(QStringLiteral("richText")), ClipGroup::Text);
        // "note" is no known kind, and such a clip is still placed in a group instead of dropping
        // out of all of them.
        QCOMPARE(ClipGroups::ofStoredKind(QStringLiteral("note")), ClipGroup::Text);
        QCOMPARE(ClipKinds::title(ClipKind::RichText), QStringLiteral("Rich Text"));
        QCOMPARE(ClipGroups::symbol(ClipGroup::Contacts), QStringLiteral("person.crop.circle"));
    }

    void defaultNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("copyName");
        QTest::newRow("known") << "Board"
                               << "Board"
                               << "Board copy";
        QTest::newRow("lower case is typed") << "board"
                                             << "board"
                                             << "board copy";
        // An alias changes only what is displayed. The copy's name is built from the stored
        // spelling, so "Favourites" gives "Favourites copy", not "Favorites copy".
        QTest::newRow("alias") << "Favourites"
                               << "Favorites"
                               << "Favourites copy";
        // Copying a copy appends the suffix once more; there is no counter and no merging into
        // "Board copy 2".
        QTest::newRow("one copy") << "Board copy"
                                  << "Board copy"
                                  << "Board copy copy";
        QTest::newRow("two copies") << "Board copy copy"
                                    << "Board copy copy"
                                    << "Board copy copy copy";
        QTest::newRow("typed with copy") << "Work copy"
                                         << "Work copy"
                                         << "Work copy copy";
        QTest::newRow("no blank") << "Boardcopy"
                                  << "Boardcopy"
                                  << "Boardcopy copy";
        QTest::newRow("capital Copy") << "Board Copy"
                                      << "Board Copy"
                                      << "Board Copy copy";
        // Nothing stands before the suffix here, and the leading blank must survive both calls.
        QTest::newRow("copy alone") << " copy"
                                    << " copy"
                                    << " copy copy";
        QTest::newRow("rule") << "New Rule"
                              << "New Rule"
                              << "New Rule copy";
    }

    void defaultNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, display);
        QFETCH(QString, copyName);
        // Both calls receive the stored name; copyName() isn't fed the displayed one, which is
        // what the alias row depends on.
        QCOMPARE(DefaultNames::display(stored), display);
        QCOMPARE(DefaultNames::copyName(stored), copyName);
    }

    void defaultNamesLookup()
    {
        // Adding or removing a built-in name means changing this count.
        QCOMPARE(DefaultNames::allKnown().size(), 19);
        // Raw values must be unique and lead back to their own name; two names sharing one would
        // fail here.
        for (const DefaultNames::Known name : DefaultNames::allKnown())
            QCOMPARE(DefaultNames::knownFromRaw(DefaultNames::rawValue(name)), name);
        // knownFromRaw() takes the exact raw value only, while known() also resolves aliases, so
        // the same spelling fails in one and succeeds in the other.
        QVERIFY(!DefaultNames::knownFromRaw(QStringLiteral("Favourites")));
        QCOMPARE(DefaultNames::known(QStringLiteral("Favourites")), DefaultNames::Known::Favorites);
        // Takes off one suffix at a time, and only if a built-in name lies beneath: "Board copy
        // copy" becomes "Board copy", while "Work copy" has no base because "Work" was typed by
        // the user.
        QCOMPARE(DefaultNames::copyBase(QStringLiteral("Board copy copy")), QStringLiteral("Board copy"));
        QVERIFY(!DefaultNames::copyBase(QStringLiteral("Work copy")));
        QCOMPARE(DefaultNames::rawValue(DefaultNames::Known::IgnoreApp),
                 QStringLiteral("Don't save copies from an app"));
        // A name that a damaged record repeats thousands of times must not exhaust the stack.
        const QString deep = QStringLiteral("Board") + QStringLiteral(" copy").repeated(3000);
        // The name is 15005 characters long, 5 for "Board" and 3000 times 5 for the suffixes, and
        // has to come back unchanged.
        QCOMPARE(DefaultNames::display(deep), deep);
    }
};

SNIPVALE_TEST_MAIN(TestRecords)
#include "tst_records.moc"
