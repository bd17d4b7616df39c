// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The committed English model is what its generator makes from the input
// files its note names: regenerated into the build tree, it comes out the
// same byte for byte. Where this machine's input files differ from those
// named (other package versions, or not installed), there is nothing to
// compare with, and the test says so.
class GeneratedModelTest : public QObject {
    Q_OBJECT

private slots:
    void regeneratesTheCommittedCounts();
};

namespace {

const QString generatedFolder = QStringLiteral(VEX_GENERATED_DIR);

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first input file whose SHA-256 on this machine differs from the note's.
QString differingInput(const QByteArray& note)
{
    for (const QByteArray& line : note.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        const QByteArray sum = QCryptographicHash::hash(fileBytes(QString::fromLocal8Bit(fields.first())),
                                                        QCryptographicHash::Sha256).toHex();
        if (sum != fields.last())
            return QString::fromLocal8Bit(fields.first());
    }
    return QString();
}

}

void GeneratedModelTest::regeneratesTheCommittedCounts()
{
    const QByteArray note = fileBytes(generatedFolder + QStringLiteral("/english-model.sources"));
    QVERIFY(note.count('\n') > 1);
    if (const QString input = differingInput(note); !input.isEmpty())
        QSKIP(qPrintable(QStringLiteral("%1 is missing or differs from the model's input here "
                                        "(scripts/make-english-model.sh installs the inputs)").arg(input)));
    QTemporaryDir output(QStringLiteral(VEX_BUILD_DIR "/regenerated-XXXXXX"));
    QVERIFY(output.isValid());
    QProcess generator;
    generator.start(QStringLiteral(VEX_GENERATOR), {output.path()});
    QVERIFY(generator.waitForFinished(-1));
    QCOMPARE(generator.exitCode(), 0);
    QCOMPARE(fileBytes(output.filePath(QStringLiteral("english-model.sources"))), note);
    QVERIFY(fileBytes(output.filePath(QStringLiteral("english-model.counts")))
            == fileBytes(generatedFolder + QStringLiteral("/english-model.counts")));
}

QTEST_GUILESS_MAIN(GeneratedModelTest)
#include "tst_GeneratedModel.moc"
