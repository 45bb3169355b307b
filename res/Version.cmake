# The version record: the one place the program's version is written down.
set(LDFO_FILE_VERSION "1.2.1.0")
set(LDFO_PRODUCT_VERSION_NUMBER "1.2.1.0")
set(LDFO_FILE_VERSION_TEXT "1.2.1.0")
set(LDFO_PRODUCT_VERSION_TEXT "1.1.0.0")
set(LDFO_VERSION_LANGUAGE "0419")   # Russian
set(LDFO_VERSION_CODEPAGE "04E3")   # 1251
# The standard string fields, in their usual order; all but FileVersion and
# ProductVersion are present and empty.
set(LDFO_VERSION_STRING_FIELDS
  Comments CompanyName FileDescription FileVersion InternalName LegalCopyright
  LegalTrademarks OriginalFilename PrivateBuild ProductName ProductVersion SpecialBuild)
# Day the release was made; the desktop metadata names it with the file version.
set(LDFO_RELEASE_DATE "2026-12-15")
