// The program finds its picture and icon inside itself, byte for byte the
// files kept in res/.
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

TEST(CompiledResources, MatchTheFilesInTheSourceTree)
{
    const QString source = QStringLiteral(LDFO_RES_DIR);
    for (const char* name : {"schematic.png", "icon.png"}) {
        SCOPED_TRACE(name);
        const QByteArray compiled = ReadAll(QStringLiteral(":/ldfo/") + QLatin1String(name));
        ASSERT_FALSE(compiled.isEmpty());
        EXPECT_EQ(compiled, ReadAll(source + QLatin1Char('/') + QLatin1String(name)));
    }
}

}  // namespace
