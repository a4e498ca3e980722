// INF values, comma lists, floppy tests and the file copy of the utility.
#pragma once

#include "classlib/runtime/ProfileSection.h"
#include "classlib/runtime/ShortString.h"

#include <cstdint>

using cl::ShortString;

// One INF value. A missing or empty value turns the wizard's version label
// navy and gives the default, or "0" when that is empty too. A file name
// without a folder reads as a missing file; a file name, section, key or
// default longer than 254 characters raises cl::Exception.
ShortString ReadInfString(const ShortString& FileName, const ShortString& Section,
                          const ShortString& Key, const ShortString& Default);
// The same from a section read once, for the many keys of a printer list.
ShortString ReadInfString(const cl::ProfileSection& Section, const ShortString& Key, const ShortString& Default);
// Field FieldNo, from 0, of a comma-separated value, blanks and all; the
// empty text beyond the last field.
ShortString GetListField(const ShortString& Value, std::int16_t FieldNo);

// The path with a backslash appended unless its last character is one (a
// double-byte character's trail byte is not); the empty text gives "\", and
// a path of 255 bytes comes back unchanged.
ShortString AddBackslash(const ShortString& Path);

// Floppy tests of a drive letter 'A' to 'Z'; any other letter (no drive
// chosen) is not ready, not writable and has -1 free bytes, without asking
// the system. The system's critical-error box is off during the ready and
// write tests, and the previous error mode comes back after each.
//
// A disk is present and its size can be read.
bool IsDiskReady(char Letter);
// A file can be created in the drive's root. The probe takes a name that
// nothing on the disk has and is made only if that name is free, so no file
// of the disk is touched; it is deleted again.
bool IsDiskWritable(char Letter);
// Free bytes of the drive, at most 2,147,483,647; -1 on failure. The error
// mode stays as it is.
std::int32_t DriveFreeBytes(char Letter);

// Whether a disk with this much free space fits the floppy type: strictly
// between 730,000 and 740,000 bytes under the 720 KB rule (FDSizeFree
// false); else strictly between 1,210,000 and 1,260,000 on a machine without
// the 1.44 MB rule; else at least 1,450,000. A failed read (-1) never fits.
bool FreeSpaceAccepted(std::int32_t Free, bool FDSizeFree, bool Is144Machine);

// Copies a file and gives the copy its source's date and time, while
// ContinueCopy holds; pending window messages run after the data and at the
// end (also when nothing is copied). The source is read with others denied
// writing; while the copy is created and written only the system's
// open-file error box is off. A copy whose data cannot be read or written
// whole is removed again; the failure (EFOpenError, EFCreateError,
// EReadError, EWriteError) goes on to the caller with the error mode
// restored.
void CopyFileKeepDate(const ShortString& Source, const ShortString& Dest);
