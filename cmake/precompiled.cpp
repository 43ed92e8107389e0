// The source of the targets that compile the precompiled headers: the headers are its content.
