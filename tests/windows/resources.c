// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what Windows reads from a program file's resources: the strings of
// its version information, whether it has an icon, then its application
// manifest. Built and run under wine by wine_test.sh.
//   resources.exe PROGRAM.exe
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

static void printUtf8(const wchar_t* text) {
  char narrow[1024];
  if (WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow, sizeof narrow, NULL, NULL) > 0) fputs(narrow, stdout);
}

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
  void* info = size ? malloc(size) : NULL;
  if (!info || !GetFileVersionInfoW(argv[1], 0, size, info)) {
    fputs("no version information\n", stderr);
    return 1;
  }
  static const wchar_t* const kKeys[] = {L"ProductName", L"ProductVersion", L"FileVersion",
                                         L"FileDescription", L"LegalCopyright", L"OriginalFilename"};
  for (size_t i = 0; i < sizeof kKeys / sizeof kKeys[0]; ++i) {
    wchar_t path[128];
    wchar_t* value = NULL;
    UINT length = 0;
    swprintf(path, 128, L"\\StringFileInfo\\040904B0\\%ls", kKeys[i]);
    if (!VerQueryValueW(info, path, (void**)&value, &length) || length == 0) continue;
    printUtf8(kKeys[i]);
    fputs("=", stdout);
    printUtf8(value);
    fputs("\n", stdout);
  }
  free(info);

  HMODULE program = LoadLibraryExW(argv[1], NULL, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!program) return 1;
  printf("icon=%s\n", FindResourceW(program, MAKEINTRESOURCEW(1), RT_GROUP_ICON) ? "yes" : "no");
  HRSRC manifest = FindResourceW(program, MAKEINTRESOURCEW(1), RT_MANIFEST);
  HGLOBAL loaded = manifest ? LoadResource(program, manifest) : NULL;
  if (!loaded) {
    fputs("no manifest\n", stderr);
    return 1;
  }
  fwrite(LockResource(loaded), 1, SizeofResource(program, manifest), stdout);
  return 0;
}
