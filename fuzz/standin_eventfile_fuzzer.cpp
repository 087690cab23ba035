// An event file as given with --event-file.
#include "EventFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString error;
    EventFile::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    return 0;
}
