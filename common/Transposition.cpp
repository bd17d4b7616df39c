#include "Transposition.h"

namespace Transposition {

QByteArray code(const QByteArray& text)
{
    QByteArray padded = text;
    if (padded.size() % 2 != 0)
        padded.append('.');
    const qsizetype half = padded.size() / 2;
    QByteArray result(padded.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < half; ++i) {
        result[2 * i] = padded[i];
        result[2 * i + 1] = padded[half + i];
    }
    return result;
}

QByteArray decode(const QByteArray& text)
{
    const qsizetype oddCount = (text.size() + 1) / 2;
    QByteArray result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype target = i % 2 == 0 ? i / 2 : oddCount + i / 2;
        result[target] = text[i];
    }
    return result;
}

}
