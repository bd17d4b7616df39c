# SPDX-FileCopyrightText: The Vexlore developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The five programs, by the name each is started with. Every build folder
# holds them in its bin/ folder. Sourced by the other scripts.
programs=(vexlab Tarvik puzzle Lensor Mendrel)
