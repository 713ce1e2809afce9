// The course package header strip: "VX.vesk" as downloaded begins with a
// 23-byte header; the course unpacker reads the rest from "VX2.vesk".
#pragma once

const int kPackageHeaderBytes = 23;

// Writes "<course folder>\VX2.vesk" with the bytes of "<course folder>\VX.vesk"
// from offset 23 on, copied in blocks of 1000 bytes. 1 when the copy is
// complete; 0 when the package cannot be read or the copy cannot be written,
// and then no "VX2.vesk" is left behind.
int StripPackageHeader(const char* courseFolder);

// The same for the course of g_CourseDataRoot and g_CourseName.
int StripPackageHeader();
