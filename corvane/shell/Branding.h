#pragma once

#include <QString>

// The branding file "CompanyInfo.txt" in "DeviceConfig": an installation
// sets the program's title with a "TITLE=" line and, with its "URL=" lines,
// whether the maker's on-line command help is offered.
struct Branding {
    bool found = false;
    // The last non-empty "TITLE=" text; empty when none.
    QString title;
    // How many "URL=" lines name an address without the maker's word; each
    // one hides the command help buttons and widens the popups beside them.
    int foreignUrlLines = 0;
};

QString BrandingFilePath();
Branding ReadBranding(const QString &path);
