# The Linux install tree and its Debian package.
