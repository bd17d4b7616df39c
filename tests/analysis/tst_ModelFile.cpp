// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EnglishModel.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// The English model's counts are a file installed beside the programs: a
// program finds them from where it is, in a build folder as when installed,
// and one without them says so instead of giving answers without a model.
class ModelFileTest : public QObject {
    Q_OBJECT

private slots:
    void unusableFileIsNamedInTheError_data();
    void unusableFileIsNamedInTheError();
    void programFindsTheCountsBesideItsFolder();
};

void ModelFileTest::unusableFileIsNamedInTheError_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("not counts") << true << QByteArray("some text that is not counts\r\n");
    QFile counts(EnglishModel::countsPath());
    QVERIFY(counts.open(QIODevice::ReadOnly));
    QTest::newRow("cut short") << true << counts.read(4096);
}

void ModelFileTest::unusableFileIsNamedInTheError()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    const TempFolder folder;
    const QString path = exists ? folder.write(QStringLiteral("english-model.counts"), bytes)
                                : folder.path(QStringLiteral("english-model.counts"));
    QString error;
    const CharacterCounts::Sorted counts = EnglishModel::readCounts(path, &error);
    QVERIFY(counts.runs.empty());
    QVERIFY2(error.contains(path), qPrintable(error));
}

// A copy of the command-line tool in a folder of its own stops with a
// message while share/vexlore beside its bin/ holds no counts, and works
// once the counts are there: any installed prefix finds them so.
void ModelFileTest::programFindsTheCountsBesideItsFolder()
{
    const TempFolder folder;
    QVERIFY(QDir().mkpath(folder.path(QStringLiteral("bin"))));
    const QString program = folder.path(QStringLiteral("bin/vexlore"));
    QVERIFY(QFile::copy(QStringLiteral(VEX_CLI), program));
    const QString plain = folder.write(QStringLiteral("plain.txt"), "Meet me at the old bridge at noon.");
    const QString record = folder.path(QStringLiteral("plain-record.txt"));
    const QString cipher = folder.path(QStringLiteral("cipher.txt"));
    QCOMPARE(QProcess::execute(program, {QStringLiteral("convert"), QStringLiteral("--from-text"), plain, record}), 0);
    QCOMPARE(QProcess::execute(program, {QStringLiteral("cipher"), QStringLiteral("--key"), QStringLiteral("2718"),
                                         record, cipher}), 0);
    QProcess analyse;
    const auto run = [&] {
        analyse.start(program, {QStringLiteral("analyse"), cipher});
        return analyse.waitForFinished(60000);
    };
    QVERIFY(run());
    QCOMPARE(analyse.exitCode(), 1);
    QVERIFY2(analyse.readAllStandardError().contains("english-model.counts"), "the message names the missing file");

    QVERIFY(QDir().mkpath(folder.path(QStringLiteral("share/vexlore"))));
    QVERIFY(QFile::copy(EnglishModel::countsPath(), folder.path(QStringLiteral("share/vexlore/english-model.counts"))));
    QVERIFY(run());
    QCOMPARE(analyse.exitCode(), 0);
    QVERIFY(analyse.readAllStandardOutput().contains("period"));
}

QTEST_GUILESS_MAIN(ModelFileTest)
#include "tst_ModelFile.moc"
