// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// A passage of plain English typed with CR LF line breaks, written for these
// tests (the English model was built from other texts).
inline QByteArray englishPassage()
{
    return QByteArray(
        "When the river rose in the spring, the people of the valley moved their\r\n"
        "sheep to the high fields and waited. Nobody in the village could remember\r\n"
        "a year in which the water had stayed away, and nobody complained about it\r\n"
        "either: the flood brought the soil that made the barley grow so well.\r\n"
        "\r\n"
        "My grandmother kept a small book in which she wrote down the day the water\r\n"
        "came and the day it went. She said that a careful record was worth more\r\n"
        "than any number of opinions, and she was usually right. Her book showed\r\n"
        "that the flood had come a little earlier every ten years, which worried\r\n"
        "the older farmers more than they liked to admit.\r\n"
        "\r\n"
        "In the evenings we sat by the fire and listened to the radio, which spoke\r\n"
        "of cities and machines that none of us had ever seen. My brother wanted to\r\n"
        "build a mill of his own, with a wheel that the river would turn all year,\r\n"
        "and he spent the whole winter drawing plans on the backs of old letters.\r\n"
        "When the spring came again he showed them to the council, who listened\r\n"
        "politely and then asked him who would pay for the stones.\r\n");
}
