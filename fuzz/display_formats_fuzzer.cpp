// The display's own readers of settings texts: the column formats of the detection line, the
// heading format and the info window's two format texts. All of them come from a settings file
// that may have been written anywhere, so none of them may fail on any text.
#include "ColumnFormat.h"
#include "FieldSetup.h"
#include "HeadingCells.h"
#include "StartNrInfoFormat.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QGuiApplication* application = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QGuiApplication(*argc, *argv);
    return 0;
}

// The first byte chooses the reader; the rest is the settings text as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const StatusSink quiet = [](const QString&, const QColor&) {};

    switch (data[0] % 3) {
    case 0: {
        ColumnFormatList formats;
        readColumnFormats(text, formats, quiet);
        for (qsizetype i = 0; i < formats.size(); ++i) {
            const auto found = formats.FormatZuSpalte(formats[i].nr);
            if (!found || *found < i || formats[*found].nr != formats[i].nr)
                abort();
        }
        const QStringList fields{QStringLiteral("[Ergebnis]"), QStringLiteral("[StNr]"),
                                 QStringLiteral("[Name]")};
        if (buildTestValues(fields, formats, quiet).size() != fields.size() - 1)
            abort();
        break;
    }
    case 1:
        (void)readHeadingCells(text, quiet);
        break;
    default: {
        const qsizetype half = text.size() / 2;
        const InfoFormats formats = InfoFormats::parse(text.left(half), text.mid(half));
        QString error;
        InfoFieldFormat look = readStandardFormat(formats.standard, &error);
        for (qsizetype i = 0; i < 4; ++i)
            if (const auto field = readFieldFormat(formats.perField, i, look, &error))
                look = *field;
        (void)withLineBreaks(text);
        break;
    }
    }
    return 0;
}
