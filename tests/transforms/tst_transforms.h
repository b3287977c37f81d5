#pragma once

#include "transforms/texttransform.h"

#include <QObject>
#include <QTest>

// The built-in transforms: the catalogue, each family's cases as tables, cross-checks against independent
// implementations, a property test of the JSON printers and a robustness corpus.
class TestTransforms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    // catalogue
    void catalogueOrderAndSize();
    void categories();
    void lookups();
    void identityIsTheId();
    void generatorsGiveFreshValues();

    // one table per family
    void whitespaceCaseAndLines_data();
    void whitespaceCaseAndLines();
    void encodingAndDeveloper_data();
    void encodingAndDeveloper();
    void dateAndColour_data();
    void dateAndColour();
    void hashExtractAndLinks_data();
    void hashExtractAndLinks();
    void cleanUpAndFormat_data();
    void cleanUpAndFormat();
    void sharedOperations_data();
    void sharedOperations();
    void json_data();
    void json();
    void stripTrackingFunction_data();
    void stripTrackingFunction();
    void dateDetector_data();
    void dateDetector();
    void dateWithAZoneIsTheSameInstantEverywhere_data();
    void dateWithAZoneIsTheSameInstantEverywhere();

    // independent implementations
    void crossCheckPython();
    void crossCheckCoreutils();

    // properties and robustness
    void jsonPrintersRoundTrip();
    void robustnessCorpus_data();
    void robustnessCorpus();
};

// Runs one transform and compares its text, or its error message when `error` is set.
void checkTransform(const QString &id, const QString &input, const QString &expected, const QString &error);
