// What the utility's start-up tests share: the English texts they expect,
// INF files edited line by line, and the fixture of the real wizard form.
#pragma once

#include "tests/support/flopkit/FlopkitForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flopkit_tests {

inline const std::wstring DisksNeededEnglish =
    L" formatted 3 ½\" high-density floppy diskettes (1.44MB) will be required for this operation.";
inline const std::wstring IntroEnglish =
    L"If you want to install the printer driver from floppy disks, please use this utility.";
inline const std::wstring SelectDriveEnglish = L"Select a destination floppy drive to copy to.";
inline const std::wstring UnreadableInfText =
    L"Can not read information file. CD-ROM may be crash. Please Quit and rewrite INF file.";
inline const std::wstring UnreadableInfCaption = L"**** Flopkit debug error ****";
inline const std::wstring JapaneseFont = L"ＭＳ ゴシック";

// The INF text with one line replaced, added or taken out: "Key=" lines of
// `edits` replace the line of that key, "-Key" removes it, "+line" appends.
inline std::string editedInf(std::string inf, const std::vector<std::string>& edits)
{
    for (const std::string& edit : edits) {
        if (edit[0] == '+') {
            inf += edit.substr(1) + "\r\n";
            continue;
        }
        const bool remove = edit[0] == '-';
        const std::string key = remove ? edit.substr(1) : edit.substr(0, edit.find('='));
        std::size_t at = inf.find("\r\n" + key + "=");
        if (at == std::string::npos) ADD_FAILURE() << "no key " << key;
        std::size_t end = inf.find("\r\n", at + 2);
        inf.replace(at + 2, end + 2 - (at + 2), remove ? "" : edit + "\r\n");
    }
    return inf;
}

inline std::vector<std::wstring> iconPictures()
{
    std::vector<std::wstring> out;
    for (cl::TImage* icon : FKForm->DiskIcons)
        if (icon) out.push_back(picture(icon));
    return out;
}

// An INF whose language sections tell apart which one the disks came from.
inline const char* const SectionsInf =
    "[Printer]\r\nName=P\r\n"
    "[Mode]\r\nENLock=NO\r\nJPLock=NO\r\nFDSize=FREE\r\n"
    "[Multi]\r\nLIST=0\r\n"
    "[EN]\r\nDisks=1\r\nDIR1=ENGLISH,0\r\n"
    "[FR]\r\nDisks=2\r\nDIR1=FRENCH,0\r\nDIR2=FRENCH2,0\r\n"
    "[DE]\r\nDisks=3\r\nDIR1=GERMAN,0\r\nDIR2=GERMAN2,0\r\nDIR3=GERMAN3,0\r\n"
    "[JP]\r\nDisks=4\r\nDIR1=JAPANESE,0\r\nDIR2=J2,0\r\nDIR3=J3,0\r\nDIR4=J4,0\r\n";

class Startup : public FlopkitForm {};

}  // namespace flopkit_tests
