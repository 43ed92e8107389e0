// SPDX-License-Identifier: GPL-3.0-or-later
// The source of the targets that compile the precompiled headers: the headers are its content.
