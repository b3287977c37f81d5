#pragma once

#include "forms/formsection.h"

// "About": the running version with its build number, and the product's website as plain text.
class AboutSection : public FormSection
{
    Q_OBJECT
public:
    explicit AboutSection(QWidget *parent = nullptr);
    ~AboutSection() override;

    // "2.3 (415)"; an empty version reads 1.0, an empty build 1.
    static QString versionText(const QString &version, const QString &build);
    // The website's domain name.
    static QString websiteDomain();
};
