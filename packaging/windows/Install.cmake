# The Windows install tree and its installer.
