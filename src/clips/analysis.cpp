/*
 * Sorts a piece of text into a kind (email, link, color, phone or code, with a language for code)
 * and judges apart from that whether it looks like a secret. analyze does the work: one-line kinds
 * come first, then codeLanguage, and the first match wins. analyzeSampled limits how much of a
 * long text is read, and analyzeAsync runs it on the global thread pool. Nothing is kept between
 * calls except the compiled patterns.
 */
#include "clips/analysis.h"

#include "clips/colorsyntax.h"
#include "clips/icuregex.h"
#include "model/graphemes.h"
#include "platform/background.h"

#include <QJsonDocument>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent>

namespace {

// The limits named after characters count graphemes where they are applied, except that
// secretScanCharacters is first compared with a length in UTF-16 units; sampleInlineBytes counts
// UTF-8 bytes.
constexpr qsizetype singleLineLimit = 320;
constexpr qsizetype sampleCharacters = 50'000;
constexpr qsizetype sampleInlineBytes = 2'048;
constexpr qsizetype secretScanCharacters = 200'000;
constexpr qsizetype secretPatternOnlyAbove = 6'000;

// Makes an accessor that compiles its pattern at the first call and keeps it. The language
// guarantees that a local static is initialized once even when several pool threads arrive
// together.
#define FIXED_REGEX(name, pattern)                                                                           \
    const IcuRegex &name()                                                                                   \
    {                                                                                                        \
        static const IcuRegex re(QStringLiteral(pattern));                                                   \
        return re;                                                                                           \
    }

// This pattern and the next three are anchored at both ends and judge the whole text; the language
// and secret patterns further down may match in the middle of it.
FIXED_REGEX(emailRe, R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,}$)")
FIXED_REGEX(
    bareDomainRe,
    R"(^[a-z0-9\-]+(\.[a-z0-9\-]+)*\.(com|org|net|io|dev|app|co|ai|me|us|uk|pk|ca|de|fr|in|xyz|info|tech|so)(/\S*)?$)")
FIXED_REGEX(phoneRe, R"(^\+?[\d\s().\-]{7,22}$)")
FIXED_REGEX(cardRe, R"(^[\d \-]{13,23}$)")

FIXED_REGEX(phpRe, R"(\$\w+\s*->\w+)")
FIXED_REGEX(swiftImportRe, R"((?m)^\s*(import SwiftUI|import Foundation|import UIKit|import AppKit))")
FIXED_REGEX(swiftSyntaxRe, R"(\b(guard let|if let|@State|@Published|struct \w+: View|func \w+\(.*\) ->))")
FIXED_REGEX(swiftBindingRe, R"((?m)^\s*(let|var) \w+(: \w+)? =)")
FIXED_REGEX(pythonRe, R"((?m)^\s*(def \w+\(|class \w+(\(.*\))?:|elif |import \w+$|from \w+ import))")
FIXED_REGEX(cMainRe, R"(\bint main\s*\()")
FIXED_REGEX(goRe, R"((?m)^\s*(package \w+|func main\(\)))")
FIXED_REGEX(rustRe, R"(\b(fn \w+\(|let mut |impl \w+|pub (fn|struct)|println!))")
FIXED_REGEX(javaRe, R"(\b(public|private|protected) (static )?(class|void|int|String)\b)")
FIXED_REGEX(sqlRe, R"((?i)\b(select\b.+\bfrom\b|insert into|update \w+ set|create table|delete from))")
FIXED_REGEX(htmlRe, R"((?i)<(!doctype|html|div|span|body|head|script|style|p|a|ul|li|table|form|img|svg)\b)")
FIXED_REGEX(cssRe, R"((?m)^\s*[.#]?[\w\-]+(\s*[,>+~]\s*[.#]?[\w\-]+)*\s*\{[^}:]*+:[^};]*+;)")
FIXED_REGEX(shellRe, R"((?m)^\s*(sudo|apt|brew|npm|git|cd|ls|echo|export|curl|chmod)\b)")
FIXED_REGEX(scriptRe,
            R"(\b(const|let|var) \w+\s*=|=>|\bfunction\b|console\.log|require\(|import .+ from ['"])")
FIXED_REGEX(yamlRe, R"((?m)^\s*(apiVersion|kind|services|version):\s)")

// Secret patterns, in the order they are tried.
FIXED_REGEX(pemKeyRe, R"(-----BEGIN (?:[A-Z0-9]+ )*PRIVATE KEY(?: BLOCK)?-----)")
FIXED_REGEX(awsKeyIdRe, R"(\bAKIA[A-Z0-9]{16}\b)")
FIXED_REGEX(githubTokenRe, R"(\bgh[pousr]_[A-Za-z0-9]{30,}\b)")
FIXED_REGEX(githubFineGrainedRe, R"(\bgithub_pat_[A-Za-z0-9_]{30,}\b)")
FIXED_REGEX(aiKeyRe, R"(\bsk-[A-Za-z0-9_\-]{20,}\b)")
FIXED_REGEX(paymentKeyRe, R"(\b(?:sk|rk)_(?:live|test)_[A-Za-z0-9]{16,}\b)")
FIXED_REGEX(cloudApiKeyRe, R"(\bAIza[A-Za-z0-9_\-]{35}\b)")
FIXED_REGEX(gitlabTokenRe, R"(\bglpat-[A-Za-z0-9_\-]{20,}\b)")
FIXED_REGEX(npmTokenRe, R"(\bnpm_[A-Za-z0-9]{36}\b)")
FIXED_REGEX(chatTokenRe, R"(\bxox[abeprs]-[A-Za-z0-9\-]{10,}\b)")
FIXED_REGEX(chatAppTokenRe, R"(\bxapp-[A-Za-z0-9\-]{10,}\b)")
FIXED_REGEX(jwtRe, R"(\beyJ[A-Za-z0-9_\-]{8,}\.eyJ[A-Za-z0-9_\-]{8,}\.[A-Za-z0-9_\-]{8,}\b)")
FIXED_REGEX(bearerRe, R"((?i)\bbearer\s+[A-Za-z0-9._~+/\-]{20,})")
FIXED_REGEX(otpLinkRe, R"((?i)otpauth(-migration)?://)")
FIXED_REGEX(credentialUrlRe, R"(\b[a-z][a-z0-9+.\-]{1,15}://[^\s:/@]{1,100}:[^\s@/]{3,200}@)")
FIXED_REGEX(namedCredentialRe, R"((?i)\b(password|passwd|secret|api[_-]?key|token)\s*[:=]\s*\S{6,})")

#undef FIXED_REGEX

const IcuRegex *const *secretPatterns()
{
    // The null pointer ends the list for the loop in detectSecrets, so a new pattern has to go
    // before it.
    static const IcuRegex *const patterns[] = {
        &pemKeyRe(),          &awsKeyIdRe(),    &githubTokenRe(), &githubFineGrainedRe(), &aiKeyRe(),
        &paymentKeyRe(),      &cloudApiKeyRe(), &gitlabTokenRe(), &npmTokenRe(),          &chatTokenRe(),
        &chatAppTokenRe(),    &jwtRe(),         &bearerRe(),      &otpLinkRe(),           &credentialUrlRe(),
        &namedCredentialRe(), nullptr};
    return patterns;
}

// Applies f to every code point; stops early when f returns false.
template<typename F> void forEachCodePoint(const QString &text, F f)
{
    // Joins surrogate pairs, so a character outside the basic plane reaches f once; a lone
    // surrogate is passed on as it is.
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *end = p + text.size();
    while (p < end) {
        char32_t c = *p++;
        if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
            c = QChar::surrogateToUcs4(char16_t(c), *p++);
        if (!f(c))
            return;
    }
}

// The Luhn check: from the right, every second digit is doubled, less 9 when that gives two
// digits, and the sum must end in 0. For 59: 9, then 5 doubled is 10, less 9 is 1, and 9 + 1 = 10
// passes. An empty list would pass too, so the caller checks the length first.
bool passesLuhn(const QList<int> &digits)
{
    int sum = 0;
    bool doubled = false;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int d = digits[i];
        if (doubled) {
            d *= 2;
            if (d >= 10)
                d -= 9;
        }
        sum += d;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

// Accepts one unbroken piece of 12 to 80 characters that mixes upper case, lower case, numbers and
// something else. "Abcdef12345!" has exactly 12 and passes; without the "!" it fails. Links are
// ruled out because they can show the same mix.
bool looksLikePasswordToken(const QString &text)
{
    if (text.contains(u' ') || text.contains(u'\n') || text.contains(u'/'))
        return false;
    const qsizetype chars = Graphemes::count(text);
    if (chars < 12 || chars > 80 || looksLikeLink(text))
        return false;
    bool upper = false, lower = false, number = false, other = false;
    forEachCodePoint(text, [&](char32_t c) {
        if (QChar::isUpper(c))
            upper = true;
        else if (QChar::isLower(c))
            lower = true;
        if (QChar::isNumber(c))
            number = true;
        else if (!QChar::isLetter(c))
            other = true;
        return true;
    });
    return upper && lower && number && other;
}

// Lines that begin with four spaces or a tab, or end with one of the statement characters, count towards
// the generic score when enough of them are present.
bool enoughLines(int count, qsizetype lineCount)
{
    // Short texts need two such lines; from six lines on, a third rounded down: 2 of 6, 6 of 20.
    return lineCount < 6 ? count > 1 : count >= lineCount / 3;
}

} // namespace

bool looksLikeLink(const QString &text)
{
    if (text.contains(u' '))
        return false;
    const QString lower = text.toLower();
    for (const char *scheme : {"http://", "https://", "ftp://", "file://"}) {
        if (lower.startsWith(QLatin1String(scheme)))
            return QUrl(text, QUrl::StrictMode).isValid();
    }
    if (lower.startsWith(QLatin1String("www.")))
        return true;
    return bareDomainRe().search(lower);
}

// The pattern limits the characters and the length, then 7 to 15 digits must be among them. Plain
// digits are not enough: "1234567" fails the last test, while "123-4567" passes.
bool looksLikePhone(const QString &text)
{
    if (!phoneRe().search(text))
        return false;
    int numbers = 0;
    forEachCodePoint(text, [&](char32_t c) {
        if (QChar::isNumber(c))
            ++numbers;
        return true;
    });
    if (numbers < 7 || numbers > 15)
        return false;
    return text.startsWith(u'+') || text.contains(u' ') || text.contains(u'-') || text.contains(u'(');
}

// Spaces and hyphens are skipped, so the digit count is checked again after the pattern: 13 to 19
// digits, then the Luhn sum.
bool looksLikeCardNumber(const QString &text)
{
    if (!cardRe().search(text))
        return false;
    QList<int> digits;
    forEachCodePoint(text, [&](char32_t c) {
        const int v = QChar::digitValue(c);
        if (v >= 0)
            digits.append(v);
        return true;
    });
    if (digits.size() < 13 || digits.size() > 19)
        return false;
    return passesLuhn(digits);
}

// Returns the first language whose signs appear, so the order of the tests is part of the result.
// Moving one changes the answer for texts that fit several languages.
std::optional<QString> codeLanguage(const QString &text)
{
    auto named = [](const char *name) {
        return std::optional<QString>(QLatin1String(name));
    };

    const bool bracketed = (text.startsWith(u'{') && text.endsWith(u'}')) ||
        (text.startsWith(u'[') && text.endsWith(u']'));
    // Comes before the short-line exit below, so brief JSON still counts. More than 6 characters
    // are needed: {"a":1} has 7 and is JSON, while [1, 2] has 6 and is not.
    if (bracketed) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
        if (error.error == QJsonParseError::NoError && !doc.isNull() && Graphemes::count(text) > 6)
            return named("JSON");
    }

    const QStringList lines = text.split(u'\n');
    const qsizetype lineCount = lines.size();
    // A single short line gives too little to go on, so even a keyword in it does not make it
    // code.
    if (lineCount == 1 && Graphemes::count(text) <= 24)
        return std::nullopt;

    if (text.contains(QLatin1String("<?php")) || phpRe().search(text))
        return named("PHP");
    // A let or var binding is also valid JavaScript, so it counts as Swift only together with
    // "func ". On its own, "let total = price * quantity" falls through to the script test and
    // becomes JavaScript.
    if (swiftImportRe().search(text) || swiftSyntaxRe().search(text) ||
        (swiftBindingRe().search(text) && text.contains(QLatin1String("func "))))
        return named("Swift");
    if (pythonRe().search(text) ||
        (text.contains(QLatin1String("print(")) && text.contains(QLatin1String(":\n"))))
        return named("Python");
    if (text.contains(QLatin1String("#include")) || cMainRe().search(text))
        return named("C/C++");
    if (goRe().search(text) || (text.contains(QLatin1String(":= ")) && text.contains(QLatin1String("func "))))
        return named("Go");
    if (rustRe().search(text))
        return named("Rust");
    if (javaRe().search(text) || text.contains(QLatin1String("System.out.println")))
        return named("Java");
    if (sqlRe().search(text))
        return named("SQL");
    if (htmlRe().search(text))
        return named("HTML");
    if (cssRe().search(text))
        return named("CSS");
    if (text.contains(QLatin1String("#!/bin/")) || shellRe().search(text))
        return named("Shell");
    // TypeScript is told from JavaScript only after a script sign was found, by its type
    // annotations or an interface.
    if (scriptRe().search(text)) {
        if (text.contains(QLatin1String(": string")) || text.contains(QLatin1String(": number")) ||
            text.contains(QLatin1String("interface ")))
            return named("TypeScript");
        return named("JavaScript");
    }
    if (yamlRe().search(text))
        return named("YAML");
    // Without a known YAML key, each line must be empty, hold a ": " or begin with a hyphen or a
    // space; one other line is enough to fail.
    if (lineCount >= 3) {
        const bool allPairs = std::all_of(lines.begin(), lines.end(), [](const QString &line) {
            return line.isEmpty() || line.contains(QLatin1String(": ")) || line.startsWith(u'-') ||
                line.startsWith(u' ');
        });
        if (allPairs)
            return named("YAML");
    }

    int score = 0;
    const qsizetype chars = Graphemes::count(text);
    qsizetype symbols = 0;
    for (QChar c : text) {
        if (QStringView(u"{}();<>[]=").contains(c))
            ++symbols;
    }
    // The share of code symbols: 10 in 200 characters is 0.05 and scores, 8 is 0.04 and does not.
    // The lower bound of 1 keeps the divisor from being zero.
    if (double(symbols) / double(chars < 2 ? 1 : chars) > 0.045)
        score += 2;
    int indented = 0;
    int statementEnds = 0;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("    ")) || line.startsWith(u'\t'))
            ++indented;
        if (line.endsWith(u';') || line.endsWith(u'{') || line.endsWith(u'}'))
            ++statementEnds;
    }
    if (enoughLines(indented, lineCount))
        score += 1;
    if (enoughLines(statementEnds, lineCount))
        score += 2;
    if (score >= 3)
        return named("Code");
    return std::nullopt;
}

// Goes from the specific to the vague: fixed patterns first, then, for shorter texts only, a card
// number or a password-like token.
bool detectSecrets(const QString &input)
{
    if (!Graphemes::atLeast(input, 8))
        return false;
    // size() counts UTF-16 units, of which there are at least as many as graphemes, so a text
    // within the limit needs no cutting.
    const QString text = input.size() > secretScanCharacters ? Graphemes::prefix(input, secretScanCharacters)
                                                             : input;
    for (const IcuRegex *const *re = secretPatterns(); *re; ++re) {
        if ((*re)->search(text))
            return true;
    }
    // From 6,001 characters on, only the patterns count.
    if (Graphemes::atLeast(text, secretPatternOnlyAbove + 1))
        return false;
    if (!text.contains(u'\n') && looksLikeCardNumber(text))
        return true;
    return looksLikePasswordToken(text);
}

// The sensitive flag is set before the kind is looked for, so each early return carries it. An
// unrecognised text keeps the kind a new Analysis starts with.
Analysis Analysis::analyze(const QString &text, bool detectSensitive)
{
    Analysis result;
    const QString trimmed = text.trimmed();
    result.sensitive = detectSensitive && detectSecrets(trimmed);
    if (trimmed.isEmpty())
        return result;
    // Only a single line of at most 320 characters can be one of these four kinds; longer or
    // multi-line text goes straight to the code test.
    if (!trimmed.contains(u'\n') && !Graphemes::atLeast(trimmed, singleLineLimit + 1)) {
        if (emailRe().search(trimmed)) {
            result.kindRaw = QStringLiteral("email");
            return result;
        }
        if (looksLikeLink(trimmed)) {
            result.kindRaw = QStringLiteral("link");
            return result;
        }
        if (looksLikeColor(trimmed)) {
            result.kindRaw = QStringLiteral("color");
            return result;
        }
        if (looksLikePhone(trimmed)) {
            result.kindRaw = QStringLiteral("phone");
            return result;
        }
    }
    if (const auto language = codeLanguage(trimmed)) {
        result.kindRaw = QStringLiteral("code");
        result.language = *language;
    }
    return result;
}

Analysis Analysis::analyzeSampled(const QString &text, bool detectSensitive)
{
    const QString sample = Graphemes::prefix(text, sampleCharacters);
    // A grapheme takes at least one byte, so a sample this small cannot have been cut at 50,000
    // characters: it is the whole text, and one pass is enough.
    if (sample.toUtf8().size() <= sampleInlineBytes)
        return analyze(sample, detectSensitive);
    const bool cut = sample.size() < text.size();
    Analysis result = analyze(sample, detectSensitive);
    // A secret may lie behind the cut, so a sample without one leads to a second scan of the full
    // text, which detectSecrets limits itself. The kind and the language still come from the
    // sample.
    if (detectSensitive && !result.sensitive && cut)
        result.sensitive = detectSecrets(text);
    return result;
}

QFuture<Analysis> Analysis::analyzeAsync(const QString &text, bool detectSensitive)
{
    // The task captures its own QString, so the caller's may change or go away before it runs.
    return futureInBackground(QThreadPool::globalInstance(),
                              [text, detectSensitive] { return analyzeSampled(text, detectSensitive); });
}
